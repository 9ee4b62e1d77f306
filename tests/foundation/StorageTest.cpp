/*
 * Takes the settings document through loading, saving and first-time creation with interchangeable
 * storage back ends on a scripted network. The back end is chosen through a static class reference
 * and has to be set before a settings object is made. Results come back as events some frames
 * later, so the tests step the application and then look at an event log, the written files and
 * the reported errors.
 */
#include "Throws.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/records/SettingsData.h"
#include "foundation/storage/DataIOLocal.h"
#include "foundation/xml/XmlParser.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string PATH = "assets/xml/settings.xml";

class StorageTest : public AppTest {
protected:
    template <class BackEnd>
    SettingsData& open()
    {
        NetData::ioClass = classOf<BackEnd>;
        settings = make<SettingsData>();
        log.clear();
        log.watch(*settings, Event::COMPLETE, StorageEvent::LOAD_FAILED, StorageEvent::SAVE_FAILED);
        return *settings;
    }

    // The one event in the log must be the failure, with no completion beside it, and the same
    // message has to be in the error list. Taking the errors also empties the way for the next
    // case.
    void expectOnlyFailure(StorageEvent::Type type, const std::string& message)
    {
        step(4);
        ASSERT_THAT(log.types(), ElementsAre(type.name));
        EXPECT_THAT(log.last(type).message, HasSubstr(message));
        EXPECT_THAT(takeErrors(), ElementsAre(log.last(type).message));
    }

    ScriptedNetwork& network = machine.network();
    std::shared_ptr<SettingsData> settings;
    EventLog log;
};

TEST_F(StorageTest, TheShippedSettingsLoadAndAreSavedBackWithoutLoss)
{
    // The query is for the request alone; saving without an argument writes to the bare path.
    open<DataIOLocal>().load(PATH + "?123");
    step(2);
    ASSERT_EQ(log.count(Event::COMPLETE), 1);
    for (const Lifestyle& lifestyle : LIFESTYLES)
        EXPECT_TRUE(settings->getPresetDataByName(lifestyle.key)) << lifestyle.key;
    EXPECT_TRUE(settings->getPresetDataByName("custom")->getLayerDataByName("face"));

    // The sum is 0.30000000000000004, which takes 17 digits to write, so any shortening on the way
    // out would show.
    settings->propertyAt("currentPresetData.currentLayerData.timeSpeed1").set(0.1 + 0.2);
    settings->save();
    step(2);
    const auto saved = SettingsData::fromXML(parseXmlDocument(asText(network.files.at(PATH))));
    EXPECT_EQ(saved->currentPresetData()->currentLayerData()->timeSpeed1, 0.1 + 0.2);
    EXPECT_EQ(saved->composeXML().toString(), settings->composeXML().toString());
}

TEST_F(StorageTest, NeedsABackEndAndOneThatCanSave)
{
    EXPECT_THAT([] { make<SettingsData>(); }, throwsSaying("You didn't set the IO."));
    // The base back end can load but throws on saving.
    EXPECT_THAT([&] { open<DataIO>().save(PATH); }, throwsSaying("base class that cannot save"));
}

TEST_F(StorageTest, AFailedLoadNamesTheFileAndSetsNothing)
{
    // The query is left out of the message, which names just the file.
    open<DataIO>().load("assets/absent.xml?123");
    expectOnlyFailure(StorageEvent::LOAD_FAILED, "Could not load assets/absent.xml: ");

    // The name before the break is readable, but the document is parsed as a whole before fields
    // are set, so the default stays.
    network.reply(PATH, "<SettingsData currentPresetName='x'>\n<PresetData>");
    open<DataIO>().load(PATH);
    expectOnlyFailure(StorageEvent::LOAD_FAILED, PATH + ": unexpected end of data on line 2");
    EXPECT_EQ(settings->currentPresetName, "default");
}

TEST_F(StorageTest, InitWritesTheDefaultsOnlyWhereTheDocumentIsMissing)
{
    // A server error or a damaged document may hide settings that exist, so neither leads to a
    // write. Status 404 alone counts as missing.
    network.fail(PATH, 500);
    open<DataIOLocal>().init(PATH);
    expectOnlyFailure(StorageEvent::LOAD_FAILED, PATH);
    network.reply(PATH, "<SettingsData currentPresetName='KINDRO'>");
    open<DataIOLocal>().init(PATH);
    expectOnlyFailure(StorageEvent::LOAD_FAILED, PATH + ": ");
    EXPECT_TRUE(network.files.empty());

    network.fail(PATH, 404);
    open<DataIOLocal>().init(PATH);
    step(4);
    // Creating the document counts as success: one completion event and no failure.
    EXPECT_THAT(log.types(), ElementsAre("complete"));
    // Fields at their defaults are not written, which leaves an empty root.
    EXPECT_EQ(asText(network.files.at(PATH)), "<SettingsData/>");
}

TEST_F(StorageTest, PostsTheDocumentToTheScript)
{
    network.reply("save_settings.php", "");
    open<DataIOPHP>().save(PATH, true);
    step(2);
    const HttpRequest& request = network.requests.at(0);
    EXPECT_EQ(request.method + ' ' + request.url, "POST save_settings.php");
    // The target path travels in the document as an extra first element, because the request
    // itself goes to the script.
    EXPECT_EQ(asText(request.body), "<SettingsData>\n  <file name=\"" + PATH + "\"/>\n</SettingsData>");
    EXPECT_TRUE(log.empty());
}

TEST_F(StorageTest, AFailedSaveIsReported)
{
    // The body of the refused request becomes the reason in the message.
    network.reply("save_settings.php", "Saving is switched off\n", 403);
    open<DataIOPHP>().save(PATH + "?1");
    expectOnlyFailure(StorageEvent::SAVE_FAILED, "Could not save " + PATH + ": Saving is switched off");

    network.writable = false;
    open<DataIOLocal>().save(PATH);
    expectOnlyFailure(StorageEvent::SAVE_FAILED, "cannot be written");
}

} // namespace
} // namespace glimmora

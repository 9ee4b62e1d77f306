/*
 * Reads records from short XML texts, writes them back and compares the output, which shows in one
 * string the defaults, the conversions and the child records. Fields are described by a table per
 * record type, and parsing, writing, copying by name and access by path are all checked through
 * it. An extra record supplies the field kinds and the hook that the real ones lack.
 */
#include "foundation/binding/FieldTable.h"
#include "foundation/binding/NamedClass.h"
#include "foundation/binding/WeakReferenceResolver.h"
#include "foundation/records/PresetData.h"
#include "foundation/records/SongData.h"
#include "foundation/xml/XmlParser.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

// The name of the root element is not compared with the record type, which is why the tests can
// write a bare `x`.
template <class Record>
std::shared_ptr<Record> read(std::string_view text)
{
    return Record::fromXML(parseXmlDocument(text));
}

std::string written(const Data& record)
{
    return record.composeXML().toString();
}

/// Has the kinds of field and the hook that no record of the settings document has.
struct Odd : Data {
    static const FieldTable TABLE;

    // The defaults are applied here and not in the base, because the fields of this type do not
    // exist until the base constructor is done.
    Odd() : Data(TABLE, "odd") { applyDefaults(); }
    // `castTemplate` runs this hook, which lowers 7 passes to 4.
    void enforceTemplate() override { passes = std::min(passes, 4U); }

    const NamedClass* kind;
    std::uint32_t passes;
    std::string active;
};
// `passes` has no default in its entry and is therefore written even when it is 0.
const FieldTable Odd::TABLE{
    "Odd", NAME, {{"kind", &Odd::kind}, {"passes", &Odd::passes}, {"active", &Odd::active, "x"}}};

TEST(Records, WriteOnlyWhatDiffersFromTheDefaults)
{
    // NaN does not equal itself, so a field whose default is NaN counts as changed and is written
    // even in a fresh record.
    EXPECT_EQ(written(LayerData()), R"(<LayerData colorOffsetA="NaN" retroBarsOffset="NaN"/>)");

    SampleData sample;
    sample.particleSize = 0.665;
    sample.moduloSkip = 18;
    EXPECT_EQ(written(sample), R"(<SampleData moduloSkip="18" particleSize="0.665"/>)");
    // Back at its default of 1 the field is left out again, unless the caller passes false to have
    // defaults written too.
    sample.moduloSkip = 1;
    EXPECT_THAT(sample.getNonDefaultPropertyNames(), testing::ElementsAre("particleSize"));
    EXPECT_EQ(sample.composeXML(false).attribute("moduloSkip"), "1");
}

TEST(Records, ReadEachTypeByItsOwnRule)
{
    // An empty text keeps the default of 10. Other numbers lose their fraction and wrap at 32
    // bits: 4294967299 is 2^32 + 3 and gives 3, 2^31 turns negative, and 1e300 is a multiple of
    // 2^32, so 0.
    const std::pair<std::string, int> passes[] = {{"", 10},
                                                  {"7.9", 7},
                                                  {"-7.9", -7},
                                                  {"many", 0},
                                                  {"Infinity", 0},
                                                  {"4294967299", 3},
                                                  {"2147483648", INT32_MIN},
                                                  {"1e300", 0}};
    for (const auto& [text, value] : passes)
        EXPECT_EQ(read<LayerData>("<x passes='" + text + "'/>")->passes, value) << text;

    EXPECT_EQ(read<PresetData>("<x glowColor='0xff7f00'/>")->glowColor, 16744192U);
    // In an unsigned field the same wrapping turns -1 into 2^32 - 1.
    EXPECT_EQ(written(*read<PresetData>("<x glowColor='-1'/>")), R"(<PresetData glowColor="4294967295"/>)");
    EXPECT_EQ(read<PresetData>("<x name=''/>")->name, "VOSKEL");
    // Just the exact lower-case word counts as true.
    EXPECT_FALSE(read<LayerData>("<x active='True'/>")->active);
}

TEST(Records, ALayerAlwaysGetsATransformAndKeepsItsLastChildren)
{
    // The first layer has no transform, so one is made from its own name and scale, and
    // `particleSize`, which is no field of a layer, is dropped. The second brings its own, so
    // `offsetX` stays on the layer, and of two children of a kind the later one wins.
    const auto preset = read<PresetData>(R"(<PresetData musicURL="old"><SongData/>
        <LayerData name="own" scaleX="2" particleSize="9"/>
        <LayerData offsetX="5" colorOffsetA="0"><SampleData moduloSkip="2"/><SampleData particleSize="3"/>
          <TransformData offsetY="1"/><TransformData offsetZ="2"/></LayerData></PresetData>)");
    EXPECT_EQ(written(*preset), R"(<PresetData>
  <LayerData name="own" scaleX="2" colorOffsetA="NaN" retroBarsOffset="NaN">
    <TransformData name="own" scaleX="2"/>
  </LayerData>
  <LayerData offsetX="5" colorOffsetA="0" retroBarsOffset="NaN">
    <SampleData particleSize="3"/>
    <TransformData offsetZ="2"/>
  </LayerData>
</PresetData>)");
    EXPECT_EQ(preset->currentLayerData(), preset->layerDatas[1]);
}

TEST(Records, AnyTextSurvivesAsAnAttributeAndAsCDATA)
{
    SongData song;
    // The CDATA end mark inside the text would close the section early, and a raw line break or
    // tab in an attribute would be read back as a space, so both forms need their own escaping.
    song.url = song.songName = " <a href=\"x\">&amp; 'é' ]]>]]>\n\t";
    song.artistName = "";
    const auto again = read<SongData>(written(song));
    EXPECT_EQ(again->url, song.url);
    EXPECT_EQ(again->songName, song.songName);
    EXPECT_EQ(again->artistName, "");

    // A field kept as CDATA is not read from an attribute. Removing that mark below turns it into
    // one.
    EXPECT_EQ(read<SongData>("<x songName='ignored'/>")->songName, "song");
    song.unspecifyCDATA("songName");
    EXPECT_EQ(song.composeXML().attribute("songName"), song.songName);
}

TEST(Records, CopyByNameAndShareTheirChildren)
{
    const auto layer = read<LayerData>("<x name='a' rotationZ='90' passes='7'/>");
    TransformData transform;
    // The excluded name is not taken over, and `passes` has no counterpart in a transform, so the
    // rotation alone is copied.
    transform.takeProperties(*layer, {"name"});
    EXPECT_EQ(written(transform), R"(<TransformData rotationZ="90"/>)");

    LayerData twin;
    layer->giveProperties(twin);
    // Children are shared by pointer, so a change to one layer's transform shows in the other.
    EXPECT_EQ(twin.transformData, layer->transformData);
    EXPECT_EQ(written(twin), written(*layer));

    PresetData source, target;
    // The list itself is shared: a layer added to the source later is found through the target. A
    // new preset must still start with an empty list of its own.
    target.takeProperties(source);
    source.addLayerData(layer);
    EXPECT_EQ(target.getLayerDataByName("a"), layer);
    EXPECT_TRUE(PresetData().layerDatas.empty());

    Odd odd;
    // The layer's values go through the record and its hook and come back changed. `active` is a
    // bool there and a string here, so it is left alone.
    odd.castTemplate(*layer);
    EXPECT_EQ(layer->passes, 4);
    EXPECT_EQ(odd.active, "x");
}

TEST(Records, ReferToClassesByTheirRegisteredNames)
{
    // The object registers the name, so it must exist before the text is parsed. An unknown name
    // gives a null class, which is not written.
    const NamedClass plain("Plain", classOf<Owner>);
    Odd odd;
    odd.parseXML(parseXmlDocument("<x kind='Plain'/>"));
    EXPECT_EQ(written(odd), R"(<odd kind="Plain" passes="0"/>)");
    odd.parseXML(parseXmlDocument("<x kind='Unknown'/>"));
    EXPECT_EQ(written(odd), R"(<odd passes="0"/>)");
}

TEST(Records, AreReachedByPath)
{
    const auto preset = read<PresetData>("<x currentLayerName='b'><LayerData name='a'/><LayerData name='b'/></x>");
    const LayerData& layer = *preset->layerDatas[1];

    // A number set by path follows the rule of the field's type, so 37.9 is cut to 37 and read
    // back as a real.
    WeakReferenceResolver::assign(37.9, *preset, "currentLayerData.passes");
    WeakReferenceResolver::assign(false, *preset, "currentLayerData.active");
    WeakReferenceResolver::assign(45.0, *preset, "currentLayerData.transformData.rotationX");
    EXPECT_EQ(preset->propertyAt("currentLayerData.passes").get(), Value(37.0));
    EXPECT_FALSE(layer.active);
    EXPECT_EQ(layer.transformData->rotationX, 45);
    EXPECT_EQ(std::get<std::vector<Reflected*>>(preset->property("layerDatas").get())[0]->property("name").get(),
              Value(std::string("a")));

    // The paths fail for different reasons: a child the layer does not have, an unknown name, and
    // a field that does not take a number.
    for (const char* path : {"currentLayerData.particleFieldSampleData.particleSize", "nothing", "bgURL"})
        EXPECT_THROW(WeakReferenceResolver::assign(1.0, *preset, path), std::invalid_argument) << path;
}

} // namespace
} // namespace glimmora

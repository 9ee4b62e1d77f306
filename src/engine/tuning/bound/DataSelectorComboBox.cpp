/*
 * Keeps a drop-down list in step with a list of records and the name of the current one.
 */
#include "engine/tuning/bound/DataSelectorComboBox.h"

#include "engine/tuning/bound/PathAccess.h"

namespace glimmora {
namespace {

constexpr double BOX_WIDTH = 200;

} // namespace

DataSelectorComboBox::DataSelectorComboBox(Reflected& target, std::string listPath, std::string namePath)
    : ComboBox(BOX_WIDTH), target_(target), listPath_(std::move(listPath)), namePath_(std::move(namePath))
{
}

void DataSelectorComboBox::updateFromTargets()
{
    const auto records = readPath<std::vector<Reflected*>>(target_, listPath_);
    // An unreachable list leaves the old items standing.
    if (!records)
        return;

    std::vector<std::string> names;
    // A record without a readable name still gets an empty entry, so each item keeps its record's
    // position.
    for (Reflected* record : *records)
        names.push_back(readPath<std::string>(*record, "name").value_or(""));
    setItems(std::move(names));
    if (const auto chosen = readPath<std::string>(target_, namePath_))
        setSelectedItem(*chosen);
}

void DataSelectorComboBox::choose(std::size_t index)
{
    // The field is written first, because the base method announces the choice and listeners read
    // the field.
    writePath(target_, namePath_, items().at(index));
    ComboBox::choose(index);
}

} // namespace glimmora

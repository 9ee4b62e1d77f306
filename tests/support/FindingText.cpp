/*
 * Both functions filter the fields under the root by isShown, so hidden text never matches, and
 * both go through them in the tree's back-to-front order.
 */
#include "runtime/display/TextField.h"
#include "support/Finding.h"

namespace glimmora {

std::shared_ptr<TextField> findText(std::string_view part, DisplayObject& root)
{
    // An empty part matches the first shown field, even one without text.
    for (const auto& field : findAll<TextField>(root))
        if (isShown(*field) && field->text().find(part) != std::string::npos)
            return field;
    return nullptr;
}

std::vector<std::string> shownTexts(DisplayObject& root)
{
    std::vector<std::string> texts;
    for (const auto& field : findAll<TextField>(root))
        if (isShown(*field) && !field->text().empty())
            texts.push_back(field->text());
    return texts;
}

} // namespace glimmora

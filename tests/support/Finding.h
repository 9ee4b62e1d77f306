#pragma once

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

// Searches of the display list, from the stage or from `root`, back to front. They find hidden objects too.

namespace glimmora {

/// The object and everything within it.
std::vector<std::shared_ptr<DisplayObject>> descendants(DisplayObject& root);

/// On the stage, and neither it nor anything that it lies in is invisible or at alpha 0.
bool isShown(const DisplayObject& object);

template <class T>
std::vector<std::shared_ptr<T>> findAll(DisplayObject& root = *Stage::singleton)
{
    std::vector<std::shared_ptr<T>> found;
    for (const auto& object : descendants(root))
        if (auto typed = std::dynamic_pointer_cast<T>(object))
            found.push_back(std::move(typed));
    return found;
}

/// The first of that type that is shown, or else the first at all, or else none.
template <class T>
std::shared_ptr<T> find(DisplayObject& root = *Stage::singleton)
{
    const auto all = findAll<T>(root);
    for (const auto& object : all)
        if (isShown(*object))
            return object;
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<DisplayObject> findNamed(std::string_view name, DisplayObject& root = *Stage::singleton);

/// The shown field whose text contains `part`, or none.
std::shared_ptr<TextField> findText(std::string_view part, DisplayObject& root = *Stage::singleton);
/// The texts of all shown fields that have any.
std::vector<std::string> shownTexts(DisplayObject& root = *Stage::singleton);

} // namespace glimmora

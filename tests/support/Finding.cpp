/*
 * Flattens the tree into a list, each parent ahead of its children, and searches that list by
 * name; visibility is judged the other way, by climbing from an object through its parents.
 */
#include "support/Finding.h"

namespace glimmora {

std::vector<std::shared_ptr<DisplayObject>> descendants(DisplayObject& root)
{
    std::vector<std::shared_ptr<DisplayObject>> all{share(root)};
    if (const Sprite* sprite = root.asSprite())
        for (const auto& child : sprite->children())
            for (auto& object : descendants(*child))
                all.push_back(std::move(object));
    return all;
}

bool isShown(const DisplayObject& object)
{
    for (const DisplayObject* at = &object; at; at = at->parent())
        if (!at->visible() || at->alpha() <= 0)
            return false;
    // An object outside the stage can pass the loop, so this check comes last.
    return object.stage();
}

std::shared_ptr<DisplayObject> findNamed(std::string_view name, DisplayObject& root)
{
    for (const auto& object : descendants(root))
        if (object->name == name)
            return object;
    return nullptr;
}

} // namespace glimmora

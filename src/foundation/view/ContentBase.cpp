/*
 * Gives each operation of a view a default body that throws std::logic_error with the operation's
 * name, so that calling one the view has not overridden fails loudly, not silently.
 */
#include "foundation/view/ContentBase.h"

#include <stdexcept>

namespace glimmora {

namespace {

[[noreturn]] void mustOverride(const std::string& operation)
{
    throw std::logic_error("YOU MUST OVERRIDE " + operation);
}

} // namespace

void ContentBase::init(const ContentOptions&)
{
    mustOverride("INIT");
}

void ContentBase::resize(int, int)
{
    mustOverride("RESIZE");
}

void ContentBase::animateIn(double, double)
{
    mustOverride("ANIMATEIN");
}

void ContentBase::animateOut(double, double)
{
    mustOverride("ANIMATEOUT");
}

void ContentBase::destroy()
{
    mustOverride("DESTROY");
}

} // namespace glimmora

/*
 * Turns a typed command into a tree of terms and then computes its value. Parsing finds a call by
 * its parentheses, splits what they hold at the outer commas and parses each piece one level
 * deeper. Evaluation walks the finished tree: a call computes its arguments and passes their
 * values to the root's method, and a name reads a property of the root. Parsing does not touch the
 * root, so a command that fails to parse has run nothing.
 */
#include "foundation/console/Task.h"

#include "foundation/diagnostics/Trace.h"

#include <optional>
#include <stdexcept>

namespace glimmora {
namespace {

/// Follows how deep in parentheses a text is, character by character. A stray ")" changes nothing.
class Nesting {
public:
    bool outside() const { return depth_ == 0; }

    void read(char character)
    {
        if (character == '(')
            ++depth_;
        else if (character == ')' && depth_ > 0)
            --depth_;
    }

private:
    int depth_ = 0;
};

struct Group {
    std::size_t opening, closing;
};

// A later outermost pair replaces an earlier one: "f(a)(b)" gives positions 4 and 6. A text whose
// parentheses are not closed, such as "f(a", gives none.
std::optional<Group> lastClosedGroup(std::string_view text)
{
    std::optional<Group> group;
    Nesting nesting;
    for (std::size_t at = 0, opening = 0; at < text.size(); ++at) {
        // Taken before the character is read, because "(" is met from outside and its matching ")"
        // from inside. `opening` follows the outside characters and so stops at the "(" that goes
        // in.
        const bool wasOutside = nesting.outside();
        nesting.read(text[at]);
        if (wasOutside)
            opening = at;
        else if (nesting.outside())
            group = {opening, at};
    }
    return group;
}

/// Quotes do not protect a comma; only parentheses do.
std::vector<std::string_view> splitArguments(std::string_view text)
{
    // "a,f(b,c)" gives "a" and "f(b,c)", as the second comma is inside parentheses.
    std::vector<std::string_view> pieces;
    Nesting nesting;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        nesting.read(text[at]);
        if (text[at] == ',' && nesting.outside()) {
            dtrace("!");
            pieces.push_back(text.substr(begin, at - begin));
            begin = at + 1;
        }
    }
    // An empty text means no arguments, so "f()" passes none, while "a," gives "a" and an empty
    // piece.
    if (!text.empty())
        pieces.push_back(text.substr(begin));
    return pieces;
}

} // namespace

Task::Term Task::parse(std::string_view text, int depth)
{
    // Starts as nothing and stays so for a text with a stray quote. The size check below keeps a
    // lone quote mark from counting as both ends.
    Term term;
    if (auto task = detectTask(text, depth))
        term = std::move(task);
    else if (text.find('"') == text.npos)
        term = ObjectReference{std::string(text)};
    else if (text.size() > 1 && text.front() == '"' && text.back() == '"')
        term = std::string(text.substr(1, text.size() - 2));

    dtrace(text, "became", term);
    return term;
}

std::shared_ptr<Task> Task::detectTask(std::string_view text, int depth)
{
    // Each argument comes through here before anything else is tried, so these limits also bound
    // the recursion. The outermost text has depth 0.
    if (text.size() > MAX_LENGTH)
        throw std::length_error("The command is too long");
    if (depth > MAX_DEPTH)
        throw std::length_error("The command is nested too deeply");

    dtrace(text);
    const auto group = lastClosedGroup(text);
    if (!group)
        return nullptr;

    const std::string name(text.substr(0, group->opening));
    // For "f(a,b)" the group is 1 and 5, so three characters from position 2 are taken: "a,b".
    const std::string_view argumentText = text.substr(group->opening + 1, group->closing - group->opening - 1);
    std::vector<Term> arguments;
    // One leading space is dropped, so "f(a, b)" names "b". Further spaces stay part of the piece.
    for (const std::string_view piece : splitArguments(argumentText))
        arguments.push_back(parse(piece.substr(piece.starts_with(' ') ? 1 : 0), depth + 1));

    if (!arguments.empty())
        dtrace(name, argumentText, arguments);
    return std::make_shared<Task>(name, std::move(arguments));
}

Value Task::execute(ICommandRoot& root) const
{
    // Looked up before the arguments are evaluated, so an unknown method throws before nested
    // calls have run.
    const ICommandRoot::Method method = root.method(methodName);
    if (!method)
        throw std::invalid_argument("There is no method \"" + methodName + '"');

    std::vector<Value> values;
    for (const Term& argument : args)
        values.push_back(evaluate(argument, root));
    return method(values);
}

Value Task::evaluate(const Term& term, ICommandRoot& root)
{
    if (const auto* task = std::get_if<std::shared_ptr<Task>>(&term))
        return (*task)->execute(root);
    if (const auto* reference = std::get_if<ObjectReference>(&term))
        return reference->resolve(root);
    if (const auto* text = std::get_if<std::string>(&term))
        return *text;
    return {};
}

} // namespace glimmora

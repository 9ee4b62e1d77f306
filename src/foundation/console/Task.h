#pragma once

#include "foundation/console/ICommandRoot.h"
#include "foundation/console/ObjectReference.h"

namespace glimmora {

/// One call of a console command, such as `f(g(x), "text")`.
class Task {
public:
    /// Nothing, a quoted text, a name or a call.
    using Term = std::variant<std::monostate, std::string, ObjectReference, std::shared_ptr<Task>>;

    /// Parsing throws for a command beyond these, which could otherwise exhaust the time or the stack.
    static constexpr std::size_t MAX_LENGTH = 4096;
    static constexpr int MAX_DEPTH = 64;

    Task(std::string methodName, std::vector<Term> args) : methodName(std::move(methodName)), args(std::move(args)) {}

    std::string methodName;
    std::vector<Term> args;

    /// A call if the text holds one, else a name if it has no double quote, else a quoted text, else nothing.
    static Term parse(std::string_view text) { return parse(text, 0); }
    /// The call whose arguments are in the text's last outermost pair of parentheses, or none.
    static std::shared_ptr<Task> detectTask(std::string_view text) { return detectTask(text, 0); }

    /// Evaluates the arguments in order and calls the method. Throws if the root has no such method.
    Value execute(ICommandRoot& root) const;
    static Value evaluate(const Term& term, ICommandRoot& root);

    std::string toString() const { return "[Task " + methodName + ']'; }

private:
    static Term parse(std::string_view text, int depth);
    static std::shared_ptr<Task> detectTask(std::string_view text, int depth);
};

} // namespace glimmora

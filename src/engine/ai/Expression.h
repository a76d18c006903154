#pragma once

#include <string_view>

#include "engine/ai/WorkingMemory.h"

namespace Engine {

class AIRig;

/// A formula over an agent's working memory, such as `opponent && distance(self, opponent) < 2`; see docs/ai.md.
/// Each source is parsed once in a run, and all expressions of it share the result.
class Expression {
public:
    /// Not set: it evaluates to nothing.
    Expression() = default;
    /// Throws std::invalid_argument for a fault in the source.
    static Expression Parse(std::string_view source);
    static Expression Constant(MemoryValue value);
    /// A text is source; a flag, a number or a vector stands for itself.
    static Expression FromContent(const Reader& reader);

    bool IsSet() const { return m_root != nullptr; }
    /// The variable that it consists of, for use as an output; empty for any other expression.
    Name VariableName() const;
    /// The same, resolved: the key to write an output under in a tick.
    MemoryKey VariableKey() const;

    MemoryValue Evaluate(const AIRig& agent) const;
    bool IsTrue(const AIRig& agent) const { return Evaluate(agent).IsTrue(); }

    struct Term;

private:
    explicit Expression(const Term* root) : m_root(root) {}

    /// The first of its terms, which last for the run.
    const Term* m_root = nullptr;
};

}

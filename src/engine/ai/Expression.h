#pragma once

#include <memory>
#include <string_view>

#include "engine/ai/WorkingMemory.h"

namespace Engine {

class AIRig;

/// A formula over an agent's working memory, such as `opponent && distance(self, opponent) < 2`; see docs/ai.md.
/// It is parsed once, and its copies share the result.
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

    MemoryValue Evaluate(const AIRig& agent) const;
    bool IsTrue(const AIRig& agent) const { return Evaluate(agent).IsTrue(); }

    struct Term;
    struct Code;

private:
    /// The first of the terms, which shares the ownership of them all.
    std::shared_ptr<const Term> m_root;
};

}

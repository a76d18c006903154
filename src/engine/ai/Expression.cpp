/*
 * Turns formula text into compiled terms and evaluates them against an agent. Parser reads the
 * text by recursive descent into a tree of Parsed nodes, Compile flattens that tree into one array
 * of Terms, and Expression keeps a pointer to the first of them. Evaluation starts at that root: a
 * term's function pointer pulls the values of its operands and combines them. Parse looks the text
 * up in a table first, so a text that compiled once is not parsed again.
 */
#include "engine/ai/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "engine/ai/AIRig.h"
#include "engine/content/Reader.h"
#include "engine/math/Random.h"
#include "engine/object/Time.h"

namespace Engine {

/// The compiled form. The terms of an expression lie in one piece, the operands of each one after the other, so that an
/// evaluation reads a few cache lines.
struct Expression::Term {
    using Evaluator = MemoryValue (*)(const Term& term, const AIRig& agent);

    // There is no bounds check: the index must be below the operand count that the parser gave
    // this evaluator.
    MemoryValue Operand(std::size_t index, const AIRig& agent) const {
        return operands[index].evaluate(operands[index], agent);
    }
    float Number(std::size_t index, const AIRig& agent) const { return Operand(index, agent).AsFloat(); }

    Evaluator evaluate = nullptr;
    // The evaluator tells which member is in use: ReadConstant goes with the constant,
    // ReadVariable with the key, any other with the operands. Compile sets the two together.
    union {
        const Term* operands = nullptr;
        /// For a constant, which has no operands.
        const MemoryValue* constant;
        /// For a variable, resolved when the expression was parsed.
        MemoryKey key;
    };
    Name variable;
};

namespace {

using Term = Expression::Term;

MemoryValue ReadConstant(const Term& term, const AIRig&) {
    return *term.constant;
}

MemoryValue ReadVariable(const Term& term, const AIRig& agent) {
    return agent.Memory().Get(term.key);
}

/// Numbers give a number. With a vector or an object on either side it works on positions, and a number scales.
template <class Operation>
MemoryValue Calculate(const Term& term, const AIRig& agent) {
    const MemoryValue a = term.Operand(0, agent);
    const MemoryValue b = term.Operand(1, agent);
    const std::optional<Vec3> pointA = a.AsPosition();
    const std::optional<Vec3> pointB = b.AsPosition();
    // A number beside a position is spread over the three axes: (1, 0, 3) * 2 becomes (1, 0, 3) *
    // (2, 2, 2) and gives (2, 0, 6).
    if (pointA || pointB) return Operation()(pointA.value_or(Vec3(a.AsFloat())), pointB.value_or(Vec3(b.AsFloat())));
    return Operation()(a.AsFloat(), b.AsFloat());
}

template <class Comparison>
MemoryValue Compare(const Term& term, const AIRig& agent) {
    // Fetched in a statement of its own so that the left operand comes first; C++ does not fix the
    // order in which two function arguments are evaluated.
    const float a = term.Number(0, agent);
    return Comparison()(a, term.Number(1, agent));
}

/// A key that was never written equals the default of whatever it is compared with.
template <bool EQUAL>
MemoryValue Equate(const Term& term, const AIRig& agent) {
    const MemoryValue a = term.Operand(0, agent);
    const MemoryValue b = term.Operand(1, agent);
    // Only truth is compared here, so an unwritten key equals any value that IsTrue rejects and
    // differs from any that it accepts.
    if (a.IsNone() || b.IsNone()) return (a.IsTrue() == b.IsTrue()) == EQUAL;
    if (a.IsNumber() && b.IsNumber()) return (a.AsFloat() == b.AsFloat()) == EQUAL;
    const bool isSame = a.index() == b.index() && a.AsBool() == b.AsBool() && a.AsText() == b.AsText() &&
                        a.AsVector() == b.AsVector() && a.AsRotation() == b.AsRotation() &&
                        a.AsObject() == b.AsObject();
    return isSame == EQUAL;
}

MemoryValue Both(const Term& term, const AIRig& agent) {
    // The right side is not evaluated when the left is false, so a random() there draws nothing.
    return term.Operand(0, agent).IsTrue() && term.Operand(1, agent).IsTrue();
}

MemoryValue Either(const Term& term, const AIRig& agent) {
    return term.Operand(0, agent).IsTrue() || term.Operand(1, agent).IsTrue();
}

MemoryValue Negate(const Term& term, const AIRig& agent) {
    return !term.Operand(0, agent).IsTrue();
}

MemoryValue RandomBetween(const Term& term, const AIRig& agent) {
    const float min = term.Number(0, agent);
    return Random::Range(min, term.Number(1, agent));
}

MemoryValue LevelDistance(const Term& term, const AIRig& agent) {
    const std::optional<Vec3> a = term.Operand(0, agent).AsPosition();
    const std::optional<Vec3> b = term.Operand(1, agent).AsPosition();
    // Height is left out: (0, 0, 0) and (3, 5, 4) are 5 apart. A missing position gives INFINITE,
    // so that distance(self, opponent) < 2 is false without an opponent.
    return a && b ? Length(Flat(*a - *b)) : INFINITE;
}

MemoryValue LevelDirection(const Term& term, const AIRig& agent) {
    const std::optional<Vec3> from = term.Operand(0, agent).AsPosition();
    const std::optional<Vec3> to = term.Operand(1, agent).AsPosition();
    return from && to ? Normalized(Flat(*to - *from)) : Vec3(0.0f);
}

MemoryValue ForwardOf(const Term& term, const AIRig& agent) {
    const MemoryValue value = term.Operand(0, agent);
    if (const GameObject* object = value.AsObject()) return object->Forward();
    return (value.Is<Vec3>() ? Euler(value.AsVector()) : value.AsRotation()) * FORWARD;
}

struct Operator {
    std::string_view symbol;
    int precedence;
    Term::Evaluator evaluate;
};

/// A symbol stands before those that are its beginning.
constexpr Operator OPERATORS[] = {
    {"||", 1, Either},
    {"&&", 2, Both},
    {"==", 3, Equate<true>},
    {"!=", 3, Equate<false>},
    {"<=", 4, Compare<std::less_equal<>>},
    {">=", 4, Compare<std::greater_equal<>>},
    {"<", 4, Compare<std::less<>>},
    {">", 4, Compare<std::greater<>>},
    {"+", 5, Calculate<std::plus<>>},
    {"-", 5, Calculate<std::minus<>>},
    {"*", 6, Calculate<std::multiplies<>>},
    {"/", 6, Calculate<std::divides<>>},
};

struct Function {
    std::string_view name;
    std::size_t argumentCount;
    Term::Evaluator evaluate;
};

constexpr Function FUNCTIONS[] = {
    {"time", 0, [](const Term&, const AIRig&) -> MemoryValue { return Time::Now(); }},
    {"random", 2, RandomBetween},
    {"distance", 2, LevelDistance},
    {"direction", 2, LevelDirection},
    {"forward", 1, ForwardOf},
};

/// A term as the parser builds it, with its operands in a list of their own.
struct Parsed {
    Term::Evaluator evaluate = nullptr;
    std::vector<Parsed> operands{};
    MemoryValue constant{};
    Name variable{};
};

Parsed ConstantTerm(MemoryValue value) {
    return {ReadConstant, {}, std::move(value)};
}

/// Memory for compiled expressions, which last for the run, like interned names. Those compiled one after the other,
/// as the expressions of a tree are, lie side by side. A piece holds whole terms and values, which share an alignment.
std::byte* AllocateCompiled(std::size_t bytes) {
    constexpr std::size_t BLOCK_BYTES = std::size_t{16} * 1024;
    static std::vector<std::unique_ptr<std::byte[]>> blocks;
    // Starts out as if a block were full, so that the first call allocates and blocks.back() never
    // meets an empty list.
    static std::size_t used = BLOCK_BYTES;
    if (used + bytes > BLOCK_BYTES) {
        // The rest of the old block is given up: with 16000 of 16384 bytes used, a request for 600
        // opens a new block and leaves 384 idle. A request above the block size gets a block of
        // its own.
        blocks.push_back(std::make_unique<std::byte[]>(std::max(bytes, BLOCK_BYTES)));
        used = 0;
    }
    std::byte* piece = blocks.back().get() + used;
    used += bytes;
    return piece;
}

/// Lays the terms out breadth first, so that the operands of each lie together, and their constants after them.
const Term* Compile(const Parsed& root) {
    std::vector<const Parsed*> order{&root};
    std::size_t constantCount = 0;
    // Walks by index because the list grows meanwhile. For a < b + 1 the order is <, a, +, b, 1,
    // so the operands of < start at place 1 and those of + at place 3.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const Parsed& operand : order[i]->operands) order.push_back(&operand);
        if (order[i]->evaluate == ReadConstant) ++constantCount;
    }

    // The constants follow the terms with no padding, which keeps them aligned only while the two
    // alignments are equal.
    static_assert(alignof(Term) == alignof(MemoryValue));
    std::byte* piece = AllocateCompiled(order.size() * sizeof(Term) + constantCount * sizeof(MemoryValue));
    auto* terms = reinterpret_cast<Term*>(piece);
    auto* constant = reinterpret_cast<MemoryValue*>(piece + order.size() * sizeof(Term));
    std::size_t nextOperand = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Parsed& parsed = *order[i];
        Term& term = *new (terms + i) Term{parsed.evaluate};
        term.variable = parsed.variable;
        if (parsed.evaluate == ReadVariable)
            term.key = MemoryKey(parsed.variable);
        else if (parsed.evaluate == ReadConstant)
            term.constant = new (constant++) MemoryValue(parsed.constant);
        else
            term.operands = terms + nextOperand;
        nextOperand += parsed.operands.size();
    }
    return terms;
}

// Precedence climbing over m_rest, the unread tail of m_source. Each parsing method leaves it just
// behind what it has consumed. Both are views, so the source text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view source) : m_source(source), m_rest(source) {}

    Parsed ParseAll() {
        Parsed term = ParseOperation(1);
        if (Peek() != '\0') Fail("unexpected text");
        return term;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(
            fmt::format("{} at character {} of \"{}\"", problem, m_source.size() - m_rest.size() + 1, m_source));
    }

    char Peek() {
        // Skips blanks as a side effect, which the symbol matching in ParseOperation relies on.
        // When only blanks are left the search returns npos, and the min keeps remove_prefix from
        // going past the end.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\n"), m_rest.size()));
        return m_rest.empty() ? '\0' : m_rest.front();
    }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool Accept(char symbol) { return Peek() == symbol && !Take(1).empty(); }

    void Expect(char symbol) {
        if (!Accept(symbol)) Fail(fmt::format("expected {}", symbol));
    }

    Parsed ParseOperation(int minPrecedence) {
        Parsed left = ParseOperand();
        while (Peek() != '\0') {
            const auto* next =
                std::ranges::find_if(OPERATORS, [&](const Operator& o) { return m_rest.starts_with(o.symbol); });
            if (next == std::end(OPERATORS) || next->precedence < minPrecedence) break;
            Take(next->symbol.size());
            // The right side takes only tighter operators, so equal ones group to the left: 8 - 3
            // - 2 is (8 - 3) - 2 = 3, not 7.
            left = {next->evaluate, {std::move(left), ParseOperation(next->precedence + 1)}};
        }
        return left;
    }

    Parsed ParseOperand() {
        // The signs take a single operand, so they bind tighter than any operator between two: !a
        // == b means (!a) == b.
        if (Accept('!')) return {Negate, {ParseOperand()}};
        if (Accept('-')) return {Calculate<std::minus<>>, {ConstantTerm(0.0f), ParseOperand()}};
        if (Accept('\'')) {
            // Take does not skip blanks, so those inside the quotes are kept. Without a closing
            // quote it takes everything, and Expect then fails.
            const Name text = Take(m_rest.find('\''));
            Expect('\'');
            return ConstantTerm(text);
        }
        if (Accept('(')) {
            Parsed inner = ParseOperation(1);
            Expect(')');
            return inner;
        }
        return std::isdigit(static_cast<unsigned char>(Peek())) ? ParseNumber() : ParseWord();
    }

    Parsed ParseNumber() {
        float number = 0.0f;
        // Stops at the first character that does not fit, so 2m leaves the m, which is then
        // rejected as unexpected text.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc()) Fail("expected a number");
        Take(static_cast<std::size_t>(end - m_rest.data()));
        return ConstantTerm(number);
    }

    Parsed ParseWord() {
        const auto end = std::ranges::find_if_not(m_rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        const std::string_view word = Take(static_cast<std::size_t>(end - m_rest.begin()));
        if (word.empty()) Fail("expected a value");
        if (Accept('(')) return ParseCall(word);
        if (word == "true" || word == "false") return ConstantTerm(word == "true");
        if (word == "none") return ConstantTerm({});
        if (word == "self") return {[](const Term&, const AIRig& agent) -> MemoryValue { return &agent.Body(); }};
        // Any other word is a variable, so a misspelt one is no fault here. It is declared before
        // Compile resolves its key.
        const Name variable = word;
        WorkingMemory::DeclareKeys({&variable, 1});
        return {ReadVariable, {}, {}, variable};
    }

    Parsed ParseCall(std::string_view name) {
        const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS)) Fail(fmt::format("there is no function {}", name));
        Parsed call{function->evaluate};
        // Too few arguments fail at the missing comma, too many at the closing bracket.
        while (call.operands.size() < function->argumentCount) {
            if (!call.operands.empty()) Expect(',');
            call.operands.push_back(ParseOperation(1));
        }
        Expect(')');
        return call;
    }

    std::string_view m_source;
    std::string_view m_rest;
};

}

Expression Expression::Parse(std::string_view source) {
    // The many copies of a condition in a tree share one compiled form.
    static std::unordered_map<std::string, const Term*> compiled;
    if (const auto found = compiled.find(std::string(source)); found != compiled.end())
        return Expression(found->second);
    // A fault throws before the entry is made, so a bad text throws on each request. The key is
    // the exact text: a<b and a < b are compiled apart.
    const Term* root = Compile(Parser(source).ParseAll());
    compiled.emplace(source, root);
    return Expression(root);
}

// Not shared through the table: each call takes new memory that lasts for the run.
Expression Expression::Constant(MemoryValue value) {
    return Expression(Compile(ConstantTerm(std::move(value))));
}

Expression Expression::FromContent(const Reader& reader) {
    if (!reader.Raw().IsText()) return Constant(MemoryValue::FromContent(reader));
    try {
        return Parse(reader.Raw().Text());
    } catch (const std::invalid_argument& fault) {
        // Nothing is returned after this, so Fail must not come back.
        reader.Fail(fault.what());
    }
}

Name Expression::VariableName() const {
    return m_root ? m_root->variable : Name();
}

MemoryKey Expression::VariableKey() const {
    // The evaluator is checked first because the key shares its storage with the pointers of other
    // terms.
    return m_root && m_root->evaluate == ReadVariable ? m_root->key : MemoryKey();
}

MemoryValue Expression::Evaluate(const AIRig& agent) const {
    return m_root ? m_root->evaluate(*m_root, agent) : MemoryValue();
}

}

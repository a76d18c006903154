/*
 * Turns one layer of authored content into a flat list of nodes, with names resolved to indices.
 * The tree is first written out depth first, so that a node and its descendants form one run of
 * indices, and each machine's reader is put aside. The entries and transitions of those machines
 * are added afterwards, because a path may lead to a node authored later. Transitions end up on
 * the states they leave, entries on the machine they lead into. Last, FromContent numbers the
 * behaviours and reads the layer's own settings.
 */
#include "engine/animation/StateGraph.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/object/Type.h"

namespace Engine {

namespace {

using Test = Condition::Test;

// Those of two characters come first, or "<=" would be read as "<".
constexpr std::pair<std::string_view, Test> OPERATORS[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater},
};

/// Cuts the text before the next separator off the front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator, find gives npos and the whole text is taken. Otherwise the separator is
    // dropped too: "a,b" gives "a" and leaves "b".
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

// Reads "speed>=0.5" as speed, GreaterOrEqual and 0.5. A bare name keeps the defaults, not equal
// to 0, and "!name" becomes equal to 0, so both test a flag.
Condition ParseCondition(std::string_view text, const Reader& where) {
    Condition condition;
    std::string_view name = text;
    bool isValid = true;
    const auto* comparison =
        std::ranges::find_if(OPERATORS, [&](const auto& entry) { return text.find(entry.first) != text.npos; });
    if (comparison != std::end(OPERATORS)) {
        name = text.substr(0, text.find(comparison->first));
        const std::string_view number = text.substr(name.size() + comparison->first.size());
        const auto parsed = std::from_chars(number.begin(), number.end(), condition.value);
        // The number has to reach the end of the text, so "speed>1x" fails, as does "speed>" with
        // nothing after it.
        isValid = parsed.ec == std::errc() && parsed.ptr == number.end();
        condition.test = comparison->second;
    } else if (text.starts_with('!')) {
        name.remove_prefix(1);
        condition.test = Test::Equal;
    }
    // Takes an unsigned char because std::isalnum is undefined for most negative values. In
    // "!a==1" the "!" stays in the name and is refused here.
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (!isValid || name.empty() || !std::ranges::all_of(name, isNameCharacter))
        where.Fail("\"" + std::string(text) + "\" is not a condition");
    condition.parameter = name;
    return condition;
}

// Spaces are removed first, as ParseCondition would refuse them. An empty piece, as in "a,,b",
// fails, but a comma at the very end is ignored.
std::vector<Condition> ReadConditions(const Reader& transition) {
    std::string all = transition.Get<std::string>("when", {});
    std::erase(all, ' ');
    std::vector<Condition> conditions;
    for (std::string_view rest = all; !rest.empty();)
        conditions.push_back(ParseCondition(TakeUntil(rest, ','), transition));
    return conditions;
}

/// One text or a list of them.
std::vector<std::string> ReadNames(const Reader& reader) {
    if (reader.Raw().IsNil()) return {};
    if (reader.Raw().IsText()) return {reader.Raw().Text()};
    return reader.As<std::vector<std::string>>();
}

class GraphReader {
public:
    explicit GraphReader(StateGraph& graph) : m_graph(graph) {}

    void Read(const Reader& layer) {
        // Adds the whole tree before any transition is read, so that Resolve can find nodes
        // authored further down.
        AddNode(layer, -1);
        if (!m_graph.nodes[0].isMachine) layer.Fail("a layer needs a state");
        // Outer machines come first, which gives their transitions priority.
        for (const auto& [machine, reader] : m_machines) {
            for (int i = 0; i < reader["entries"].Size(); ++i) AddEntry(machine, reader["entries"][i]);
            for (int i = 0; i < reader["transitions"].Size(); ++i) AddTransition(machine, reader["transitions"][i]);
        }
    }

private:
    // Appends the node, then its children by recursion. A base with the states idle and air, where
    // air holds jump and fall, becomes base 0, idle 1, air 2, jump 3 and fall 4, with the ends 5,
    // 2, 5, 4 and 5.
    void AddNode(const Reader& reader, int parent) {
        StateNode node;
        node.isMachine = reader.Has("states");
        if (parent < 0)
            reader.AllowOnly({"name", "behaviours", "states", "entries", "transitions", "weight", "mask", "ikPass"});
        else if (node.isMachine)
            reader.AllowOnly({"name", "tag", "behaviours", "states", "entries", "transitions"});
        else
            reader.AllowOnly({"name", "tag", "behaviours", "motion", "speed", "speedParameter"});

        node.name = node.fullPath = reader.Get<Name>("name");
        node.parent = parent;
        if (parent >= 0) {
            // Names have to differ among siblings only, since ChildOf searches by parent and name.
            // Another machine may use the same name again.
            if (ChildOf(parent, node.name) >= 0) reader.Fail("there are two named " + node.name.String());
            node.fullPath = m_graph.nodes[parent].fullPath.String() + '.' + node.name.String();
            node.tag = m_graph.nodes[parent].tag;
        }
        // The parent's tag is the fallback, so a machine's tag reaches the nodes inside it that
        // set none of their own.
        node.tag = reader.Get("tag", node.tag);
        node.motion = reader.Get<Motion>("motion", {});
        node.speed = reader.Get("speed", 1.0f);
        node.speedParameter = reader.Get<Name>("speedParameter", {});
        for (int i = 0; i < reader["behaviours"].Size(); ++i)
            if (auto behaviour = reader["behaviours"][i].As<std::unique_ptr<StateBehaviour>>())
                node.behaviours.push_back(std::move(behaviour));

        const int index = static_cast<int>(m_graph.nodes.size());
        // Has to come before the recursion, which puts outer machines ahead of inner ones in the
        // list that Read walks.
        if (node.isMachine) m_machines.emplace_back(index, reader);
        m_graph.nodes.push_back(std::move(node));
        for (int i = 0; i < reader["states"].Size(); ++i) AddNode(reader["states"][i], index);
        // Reached by index, as adding children may have moved the nodes in memory. A state gets
        // index + 1.
        m_graph.nodes[index].end = static_cast<int>(m_graph.nodes.size());
    }

    int ChildOf(int machine, Name name) const {
        const auto found = std::ranges::find_if(
            m_graph.nodes, [&](const StateNode& node) { return node.parent == machine && node.name == name; });
        return found == m_graph.nodes.end() ? -1 : static_cast<int>(found - m_graph.nodes.begin());
    }

    // Tries the path from the machine itself, then from each machine around it, and takes the
    // first scope where the whole path fits. From air, "jump" is found at once and "idle" one
    // scope further out.
    int Resolve(int machine, std::string_view path, const Reader& where) const {
        if (path == "*") return machine;
        for (int scope = machine; scope >= 0; scope = m_graph.nodes[scope].parent) {
            int node = scope;
            // A step that finds nothing gives -1 and ends the walk, so a path that matches only in
            // part sends the search outwards.
            for (std::string_view rest = path; node >= 0 && !rest.empty();) node = ChildOf(node, TakeUntil(rest, '/'));
            if (node >= 0) return node;
        }
        where.Fail("there is no state or machine \"" + std::string(path) + '"');
    }

    /// For each node, whether it is one of those named or inside one.
    std::vector<bool> Covered(int machine, const Reader& names) const {
        std::vector<bool> covered(m_graph.nodes.size());
        for (const std::string& name : ReadNames(names)) {
            const int node = Resolve(machine, name, names);
            // Naming a machine at index 2 with the end 5 marks 2, 3 and 4.
            std::fill(covered.begin() + node, covered.begin() + m_graph.nodes[node].end, true);
        }
        return covered;
    }

    Transition ReadTarget(int machine, const Reader& reader) const {
        Transition transition;
        transition.target = Resolve(machine, reader.Get<std::string>("to"), reader);
        transition.conditions = ReadConditions(reader);
        return transition;
    }

    void AddEntry(int machine, const Reader& reader) {
        reader.AllowOnly({"to", "when"});
        const Transition entry = ReadTarget(machine, reader);
        // Contains is also true for the machine itself, so that case is tested apart.
        if (entry.target == machine || !m_graph.Contains(machine, entry.target))
            reader.Fail("an entry must lead into its machine");
        m_graph.nodes[machine].transitions.push_back(entry);
    }

    void AddTransition(int machine, const Reader& reader) {
        reader.AllowOnly({"from", "except", "to", "when", "blend", "exit", "before", "offset"});
        Transition transition = ReadTarget(machine, reader);
        transition.blendSeconds = reader.Get("blend", transition.blendSeconds);
        // Without conditions the transition waits for one full pass of the source, normalised time
        // 1. With conditions it is open from the start, unless "exit" says otherwise.
        transition.opens = reader.Get("exit", transition.conditions.empty() ? 1.0f : 0.0f);
        transition.closes = reader.Get("before", transition.closes);
        transition.offset = reader.Get("offset", transition.offset);
        const std::vector<bool> from = Covered(machine, reader["from"]);
        const std::vector<bool> except = Covered(machine, reader["except"]);
        // Gives each covered state its own copy, so a transition from a machine becomes one per
        // state inside it. Machines are skipped, since their list holds entries.
        for (int state = 0; state < std::ssize(m_graph.nodes); ++state) {
            if (m_graph.nodes[state].isMachine || !from[state] || except[state]) continue;
            // Depends on the state, so it is set anew before each copy. With a target spanning 2
            // to 4 it is true for state 3 and false for state 1.
            transition.reenters = m_graph.Contains(transition.target, state);
            m_graph.nodes[state].transitions.push_back(transition);
        }
    }

    StateGraph& m_graph;
    std::vector<std::pair<int, Reader>> m_machines;
};

}

// Compares exactly, without a tolerance, so a measured value will seldom satisfy Equal.
bool Condition::HoldsFor(float actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::LessOrEqual: return actual <= value;
    case Test::GreaterOrEqual: return actual >= value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    }
    return false;
}

StateGraph StateGraph::FromContent(const Reader& reader) {
    StateGraph graph;
    GraphReader(graph).Read(reader);
    int behaviourCount = 0;
    for (StateNode& node : graph.nodes) {
        // Keeps a running total: nodes with 2, 0 and 1 behaviours start at 0, 2 and 2.
        node.firstBehaviour = std::exchange(behaviourCount, behaviourCount + static_cast<int>(node.behaviours.size()));
        // One pass is enough, because a parent stands before its children and its isHeard is
        // already settled.
        node.isHeard = !node.behaviours.empty() || (node.parent >= 0 && graph.nodes[node.parent].isHeard);
    }
    graph.weight = reader.Get("weight", graph.weight);
    graph.mask = ReadNames(reader["mask"]);
    graph.ikPass = reader.Get("ikPass", graph.ikPass);
    return graph;
}

// Full paths are tried on the whole list before any plain name. A name used in several machines
// gives the node with the lowest index.
int StateGraph::Find(Name name) const {
    auto found = std::ranges::find(nodes, name, &StateNode::fullPath);
    if (found == nodes.end()) found = std::ranges::find(nodes, name, &StateNode::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

}

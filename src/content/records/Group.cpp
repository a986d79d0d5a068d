/*
 * Searches library trees with one recursive walk steered by two tests: one picks the nodes to
 * collect, the other the nodes whose children are visited. The queries choose a pair of tests and
 * shape the result. Found nodes are shared with the tree, not copied.
 */
#include "content/records/Group.h"

#include "core/courses/CourseData.h"

namespace movra::content {
namespace {

using Test = bool (*)(const Group&);

constexpr Test Any = [](const Group&) { return true; };
constexpr Test Folder = [](const Group& node) { return node.IsFolder(); };
constexpr Test Unit = [](const Group& node) { return node.IsUnit(); };
constexpr Test NoUnit = [](const Group& node) { return !node.IsUnit(); };

void Collect(const Groups& nodes, Test takes, Test descends, Groups& found)
{
    for (const GroupPtr& node : nodes) {
        // Taking a node before its children gives pre-order. The tests are independent, so a node
        // that is not taken can still be searched.
        if (takes(*node))
            found.push_back(node);
        if (descends(*node))
            Collect(node->Children, takes, descends, found);
    }
}

Groups Collect(const Groups& nodes, Test takes, Test descends)
{
    Groups found;
    Collect(nodes, takes, descends, found);
    return found;
}

} // namespace

GroupPtr Group::MakeFolder(QString id, QString name, Groups children)
{
    auto folder = std::make_shared<Group>();
    folder->Type = FOLDER_TYPE;
    folder->Id = std::move(id);
    folder->Name = std::move(name);
    folder->Children = std::move(children);
    return folder;
}

QString Group::GetName() const
{
    return core::AdaptToLanguage(Name);
}

std::optional<Groups> Group::GetDescendantGroups() const
{
    if (Children.empty())
        return std::nullopt;
    // A node that holds only units gives an empty list here, which differs from the null result
    // for no children.
    return Collect(Children, Folder, Folder);
}

std::optional<Groups> Group::GetAllDescendantCourses() const
{
    if (Children.empty())
        return std::nullopt;
    return Collect(Children, Unit, NoUnit);
}

QStringList Group::GetCourseIds(const Groups& nodes)
{
    QStringList ids;
    // Descends through folders only, unlike `GetAllDescendantCourses`: a unit below a node of type
    // "library" is not found.
    for (const GroupPtr& unit : Collect(nodes, Unit, Folder))
        ids.append(unit->Id);
    return ids;
}

QSet<QString> Group::GetAllCourseIds(const Groups& nodes)
{
    const QStringList ids = GetCourseIds(nodes);
    // Both iterators must come from the same list, hence the named local.
    return {ids.begin(), ids.end()};
}

Groups GroupExtensions::GetDescendants(const Group& node)
{
    return Collect(node.Children, Any, Any);
}

} // namespace movra::content

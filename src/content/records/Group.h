#pragma once

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace movra::content {

struct Group;
using GroupPtr = std::shared_ptr<Group>;
using Groups = std::vector<GroupPtr>;

/// A node of a library tree: a folder, or a unit that stands for a course.
struct Group
{
    static constexpr QLatin1String FOLDER_TYPE{"folder"};
    static constexpr QLatin1String UNIT_TYPE{"unit"};

    QString ParentLibId;
    /// Empty for a root.
    QString ParentId;
    QString Type;
    /// For a unit, the course id.
    QString Id;
    bool is_unit = false;
    QString icon;
    QString position;
    QString Url;
    QString Name;
    Groups Children;
    /// Whether the catalogue's folder filter offers the node.
    bool Interactable = true;

    static GroupPtr MakeFolder(QString id, QString name, Groups children = {});

    bool IsFolder() const { return Type == FOLDER_TYPE; }
    bool IsUnit() const { return Type == UNIT_TYPE; }

    /// The name adapted to the interface language.
    QString GetName() const;

    /// The folders below, in pre-order. Nothing for a node without children.
    std::optional<Groups> GetDescendantGroups() const;
    /// The units below, through nodes of any type. Nothing for a node without children.
    std::optional<Groups> GetAllDescendantCourses() const;

    /// The ids of the units among the nodes and in their folders, in order and with repetitions.
    static QStringList GetCourseIds(const Groups& nodes);
    static QSet<QString> GetAllCourseIds(const Groups& nodes);
};

namespace GroupExtensions {

/// Every node below this one, in pre-order.
Groups GetDescendants(const Group& node);

} // namespace GroupExtensions

/// One library as a tree.
struct LibsInfo
{
    QString Id;
    QString Name;
    Groups Grps;
};

} // namespace movra::content

/*
 * Builds a library tree from a flat index in two passes. The first makes a node for each item that
 * has a compound id and registers the folders; the second links the nodes to those folders.
 * Because linking waits until all folders are known, a child may precede its parent in the index.
 */
#include "content/libraries/LibraryTree.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"

#include <QHash>

namespace movra::content {

namespace {

constexpr std::size_t NODES_PER_FRAME = 200;

/// Folders by their compound id.
using Folders = QHash<QString, GroupPtr>;

/// Until it is attached, the node's `ParentId` holds its compound id.
GroupPtr MakeNode(const LibraryItem& item, const QString& libraryId)
{
    const bool isCourse = item.Type == u"file";
    auto node = std::make_shared<Group>();
    node->ParentLibId = libraryId;
    node->ParentId = item.CompoundID;
    node->Type = isCourse ? QString(Group::UNIT_TYPE) : item.Type;
    // A course takes its unit id. Other items take the last segment of the compound id, so 7.12.3
    // gives 3; without a dot the whole id is used.
    node->Id = isCourse ? item.UnitID : item.CompoundID.mid(item.CompoundID.lastIndexOf(u'.') + 1);
    node->Name = item.Name;
    return node;
}

void Attach(const GroupPtr& node, const Folders& folders, Groups& roots)
{
    // Takes the compound id out of its temporary place, which also leaves `ParentId` empty for
    // roots.
    const QString compoundId = std::exchange(node->ParentId, QString());
    const qsizetype lastDot = compoundId.lastIndexOf(u'.');
    if (lastDot < 0) {
        roots.push_back(node);
        return;
    }

    // An index may spell the folder 12.30 as if it were a number, 12.3.
    const QString parentPath = compoundId.left(lastDot);
    QString parentKey = parentPath;
    // The exact spelling is tried first. For the child 12.30.4 the key is 12.30, and only if no
    // such folder exists is it cut to 12.3.
    if (!folders.contains(parentKey)) {
        while (parentKey.endsWith(u'0'))
            parentKey.chop(1);
    }
    if (const GroupPtr parent = folders.value(parentKey)) {
        node->ParentId = parentPath.mid(parentPath.lastIndexOf(u'.') + 1);
        parent->Children.push_back(node);
    } else {
        core::Log::Print("Cannot find parentId = " + parentKey + " for id = " + node->Id);
        roots.push_back(node);
    }
}

} // namespace

Task<LibsInfo> ConvertLibHierarchy(LibraryItems libraryItems, bool sharesFrames)
{
    LibsInfo library{.Id = QString::number(libraryItems.ID()), .Name = libraryItems.Name()};
    Folders folders;
    Groups stack;
    for (const LibraryItem& item : libraryItems.Items) {
        if (item.CompoundID.isEmpty())
            continue;
        stack.push_back(MakeNode(item, library.Id));
        if (stack.back()->IsFolder())
            folders[item.CompoundID] = stack.back();
        if (sharesFrames && stack.size() % NODES_PER_FRAME == 0)
            co_await NextFrame();
    }
    if (sharesFrames)
        co_await NextFrame();
    // Taking nodes from the back is what reverses siblings: A, B under one folder end up as B, A.
    while (!stack.empty()) {
        Attach(stack.back(), folders, library.Grps);
        stack.pop_back();
        if (sharesFrames && stack.size() % NODES_PER_FRAME == 0)
            co_await NextFrame();
    }
    co_return library;
}

} // namespace movra::content

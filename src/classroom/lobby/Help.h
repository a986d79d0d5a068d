#pragma once

#include "platform/stage/Widget.h"
#include "ui/lists/RecordListModel.h"

namespace movra::classroom {

/// The numbered steps of a classroom quiz, beside the lobby.
class Help : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HelpBase)
    Q_PROPERTY(movra::ui::RecordListModel* items MEMBER _items CONSTANT)

protected:
    void Start() override;

private:
    ui::RecordListModel* _items = new ui::RecordListModel(this);
};

} // namespace movra::classroom

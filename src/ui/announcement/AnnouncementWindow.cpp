/*
 * Fills the announcement window from its data and offers a function that opens it.
 */
#include "ui/announcement/AnnouncementWindow.h"

namespace movra::ui {

void AnnouncementWindow::Init()
{
    emit Changed();
    _contentDirection->UpdateText(true);
    // Unique, so that another Init on the same window does not connect the button twice.
    connect(_okButton, &Button::Clicked, this, &WindowBase::Close, Qt::UniqueConnection);
}

AnnouncementWindow* CreateAnnouncementWindow(WindowFactory& factory, const AnnouncementData& data)
{
    return factory.Create<AnnouncementWindow>({"ui/announcement/AnnouncementWindowTemplate.qml"},
                                              std::make_shared<AnnouncementData>(data));
}

} // namespace movra::ui

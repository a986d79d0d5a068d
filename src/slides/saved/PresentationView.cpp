/*
 * Drives one row in the list of saved presentations. The play button loads the file, while the
 * options toggle opens a menu whose chosen label leads to revealing, renaming or deleting. The
 * toggle and the menu follow each other: switching it off destroys the menu, and a menu that
 * closes by itself switches it off.
 */
#include "slides/saved/PresentationView.h"

#include "core/scenes/PreSceneClose.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/runtime/Ownership.h"
#include "slides/files/FileNames.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/files/SlidesFilesUI.h"
#include "slides/saved/FileRevealer.h"
#include "slides/saved/OptionMenu.h"
#include "slides/saved/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/text/Markup.h"

namespace movra::slides {

using core::TextFieldData;

namespace {

QString OpenText()
{
    return TextFieldData::GetText(TextId::RevealPresentation);
}

QString RenameText()
{
    return TextFieldData::GetText(TextId::RenamePresentation);
}

// The colour tags are part of the label, so they also take part in the comparison in Choose.
QString DeleteText()
{
    return "<color=#E64646>" + TextFieldData::GetText(TextId::DeletePresentation) + "</color>";
}

} // namespace

void PresentationView::Inject(ui::WindowFactory& windows, OptionMenuFactory& menus, SlidesFilesUI& files,
                              ISlidesFilesRegistry& registry, FileRevealer& revealer, IDevice& device,
                              core::PreSceneClose& preSceneClose)
{
    _windows = &windows;
    _menus = &menus;
    _files = &files;
    _registry = &registry;
    _revealer = &revealer;
    _device = &device;
    _preSceneClose = &preSceneClose;
}

void PresentationView::Awake()
{
    RefuseForbiddenCharacters(*_name);
    connect(_play, &ui::Button::Clicked, this, &PresentationView::Play);
    connect(_options, &ui::Toggle::ValueChanged, this, &PresentationView::ShowMenu);
    connect(_acceptName, &ui::Button::Clicked, this, [this] { StartRenameMode(false); });
    connect(_name, &ui::InputField::Submitted, this, [this] { StartRenameMode(false); });
}

void PresentationView::Play()
{
    // The list can be opened over a course, and whoever chooses to stay there keeps the open presentation.
    _preSceneClose->Leave([self = QPointer(this)] {
        // Leaving may be put to the user first, and this row can be gone by the time the callback
        // runs.
        if (self)
            self->_files->TryLoadingPresentationFile(self->Data()->path);
    });
}

void PresentationView::ShowMenu(bool shown)
{
    if (!shown) {
        Destroy(std::exchange(_menu, nullptr));
        return;
    }
    QStringList labels{RenameText(), DeleteText()};
    if (!_device->IsMobile())
        labels.prepend(OpenText());
    // The toggle is a related item because a press on it would otherwise close the menu as an
    // outside press, and the click would then open it again.
    _menu = _menus->Create(labels, _menuPosition->mapToScene({}), {_options});
    connect(_menu, &OptionMenu::OnClick, this, &PresentationView::Choose);
    connect(_menu, &OptionMenu::OnClose, this, [this] {
        // Cleared before the toggle is switched off, since that can call ShowMenu(false) again,
        // which must not destroy a menu that is already closing.
        _menu.clear();
        _options->SetIsOn(false);
    });
}

void PresentationView::Choose(const QString& label)
{
    // The menu hands back a text, not an index, so the labels must differ from one another and be
    // built the same way here as in ShowMenu.
    if (label == OpenText())
        _revealer->Reveal(Data()->path);
    else if (label == RenameText())
        StartRenameMode(true);
    else if (label == DeleteText())
        AskToDelete();
}

void PresentationView::StartRenameMode(bool isRenaming)
{
    _name->SetInteractable(isRenaming);
    _acceptName->setVisible(isRenaming);
    _options->setVisible(!isRenaming);
    if (isRenaming) {
        _name->Select();
        return;
    }
    try {
        // The field takes the name that the registry returns, which need not be the one typed.
        _name->SetText(_registry->TryToRename(Data(), _name->Text()));
    } catch (const Error&) {
        // The registry has logged it.
        _name->SetText(Data()->name);
    }
}

void PresentationView::AskToDelete()
{
    const auto remove = [self = QPointer(this)] {
        // The row goes only if the registry has deleted the file; otherwise it stays in the list.
        // The pointer guards against a row destroyed while the question was open.
        if (self && self->_registry->TryDeleteFileFromRegistry(self->Data()))
            Destroy(self);
    };
    ui::CreateCustomWindow(
        *_windows,
        {.Title = TextFieldData::GetText(TextId::DeletePresentationTitle),
         .Text = TextFieldData::GetText(TextId::DeletePresentationQuestion) + " '" + ui::Markup::Escape(Data()->name)
                 + "'?",
         .Buttons = {{.Label = TextFieldData::GetText(TextId::Yes), .DestructiveButton = true, .OnClick = remove},
                     {.Label = TextFieldData::GetText(TextId::No)}},
         .CloseOnOutsideClick = true});
}

void PresentationViewSizeAdjuster::Awake()
{
    // The text is set by property name, so the target can be any item that has a "text" property.
    connect(_source, &ui::InputField::TextChanged, this, [this] { _target->setProperty("text", _source->Text()); });
}

} // namespace movra::slides

/*
 * Loads a text when the window starts and shows it, or an empty one when an Error stops the
 * loading. The two subclasses differ in the provider they ask, and the functions at the end create
 * each from its QML template.
 */
#include "guidance/legal/LargeTextWindow.h"

#include "core/log/Log.h"
#include "guidance/legal/LegalTextProviders.h"

namespace movra::guidance {

void LargeTextWindow::Awake()
{
    connect(_confirmButton, &ui::Button::Clicked, this, &LargeTextWindow::Close);
}

void LargeTextWindow::SetText(const QString& text)
{
    _text = text;
    // Changed before the one signal that both properties share, so that a listener never finds the
    // new text still marked as loading.
    _isLoading = false;
    emit Changed();
}

Task<> LargeTextWindow::Show()
{
    try {
        SetText(co_await LoadText());
    } catch (const Error& error) {
        // The window says that the text is not at hand.
        core::Log::PrintWarning("The text cannot be loaded: " + error.Message());
        // Also ends the loading state, which would otherwise last.
        SetText({});
    }
}

Task<QString> PrivacyPolicyWindow::LoadText()
{
    return _provider->GetPrivacyPolicyText();
}

Task<QString> TermsOfUseWindow::LoadText()
{
    return _provider->GetTermsOfUseText();
}

PrivacyPolicyWindow* CreatePrivacyPolicyWindow(ui::WindowFactory& factory)
{
    return factory.Create<PrivacyPolicyWindow>({"guidance/legal/PrivacyPolicyTemplate.qml"});
}

TermsOfUseWindow* CreateTermsOfUseWindow(ui::WindowFactory& factory)
{
    return factory.Create<TermsOfUseWindow>({"guidance/legal/TermsOfUseTemplate.qml"});
}

} // namespace movra::guidance

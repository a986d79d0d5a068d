/*
 * Declares a window that loads its own text, and two subclasses that bring the legal ones. Start
 * spawns Show, which awaits the LoadText of the subclass and passes the result to SetText. The
 * confirm button and a click outside both close the window.
 */
#pragma once

#include "ui/windows/WindowFactory.h"

namespace movra::guidance {

class PrivacyPolicyTextProvider;
class TermsOfUseTextProvider;

/// Shows a long text with markup. Only the paragraphs in view are laid out, each in the direction of its script.
class LargeTextWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A subclass brings the text")
    Q_PROPERTY(QString text MEMBER _text NOTIFY Changed)
    Q_PROPERTY(bool isLoading MEMBER _isLoading NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* confirmButton MEMBER _confirmButton)

public:
    void SetText(const QString& text);

protected:
    // Called by Show. An Error thrown here is logged there and leaves the window with an empty
    // text.
    virtual Task<QString> LoadText() = 0;

    void Awake() override;
    void Start() override { Spawn(this, Show()); }
    void OutsideClick() override { Close(); }

private:
    Task<> Show();

    QString _text;
    // True from construction on, so the window counts as loading until the first SetText.
    bool _isLoading = true;
    QPointer<ui::Button> _confirmButton;
};

class PrivacyPolicyWindow : public LargeTextWindow
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(LargeTextWindow)

public:
    void Inject(PrivacyPolicyTextProvider& provider) { _provider = &provider; }

private:
    Task<QString> LoadText() override;

    // LoadText uses it without a check, so Inject has to run before Start.
    PrivacyPolicyTextProvider* _provider = nullptr;
};

class TermsOfUseWindow : public LargeTextWindow
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(LargeTextWindow)

public:
    void Inject(TermsOfUseTextProvider& provider) { _provider = &provider; }

private:
    Task<QString> LoadText() override;

    TermsOfUseTextProvider* _provider = nullptr;
};

PrivacyPolicyWindow* CreatePrivacyPolicyWindow(ui::WindowFactory& factory);
TermsOfUseWindow* CreateTermsOfUseWindow(ui::WindowFactory& factory);

} // namespace movra::guidance

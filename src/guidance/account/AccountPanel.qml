import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The back end's account: profile, sign-in, sign-up and password recovery. Give it a width.
ProfileTabsController {
    id: panel

    component Form: ColumnLayout {
        width: parent.width
        spacing: Theme.gap
    }
    component Field: InputField {
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        Layout.fillWidth: true
    }
    component Actions: Flow {
        spacing: Theme.gapSmall
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
    }

    implicitWidth: 640
    implicitHeight: pages.implicitHeight
    tabs: [profile, signIn, signUp, recovery]

    Column {
        id: pages

        width: parent.width

        ProfileUIBehavior {
            id: profile

            width: parent.width
            height: profileForm.implicitHeight
            visible: false
            applyButton: signOutButton

            Form {
                id: profileForm

                RowLayout {
                    spacing: Theme.gap

                    Icon { name: "account_circle"; size: 88; color: Theme.interactive }
                    ColumnLayout {
                        spacing: 4

                        Caption { textId: TextId.SignedInAs; Layout.fillWidth: true }
                        Label { text: profile.usernameLabel; font.weight: Font.DemiBold; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                }
                Actions { Button { id: signOutButton; objectName: "signOut"; textId: TextId.SignOut } }
            }
        }
        SignInUIBehavior {
            id: signIn

            width: parent.width
            height: signInForm.implicitHeight
            applyButton: signInButton
            loginInputField: login
            passwordInputField: password

            Form {
                id: signInForm

                Field { id: login; objectName: "login"; labelId: TextId.UserNameOrAddress }
                Field { id: password; objectName: "password"; labelId: TextId.AccountPassword; password: true }
                Actions {
                    Button { id: signInButton; objectName: "signIn"; kind: Button.Main; textId: TextId.SignIn }
                    Button { kind: Button.Flat; textId: TextId.CreateAccount; onClicked: panel.SwitchTab(ProfileTabsController.SignUp) }
                    Button {
                        kind: Button.Flat
                        textId: TextId.ForgotPassword
                        onClicked: panel.SwitchTab(ProfileTabsController.PasswordRecovery)
                    }
                }
            }
        }
        SignUpUIBehaviour {
            id: signUp

            width: parent.width
            height: signUpForm.implicitHeight
            visible: false
            applyButton: signUpButton
            emailInputField: newEmail
            loginInputField: newLogin
            passwordInputField: newPassword
            confirmPasswordInputField: confirmation

            Form {
                id: signUpForm

                Field { id: newEmail; objectName: "accountEmail"; labelId: TextId.EmailAddress }
                Field { id: newLogin; objectName: "login"; labelId: TextId.AccountUserName }
                RowLayout {
                    spacing: Theme.gap

                    // Level at the top, also when the confirmation says below itself why it is refused.
                    Field {
                        id: newPassword
                        objectName: "password"
                        labelId: TextId.AccountPassword
                        password: true
                        Layout.alignment: Qt.AlignTop
                    }
                    Field {
                        id: confirmation
                        objectName: "confirmPassword"
                        labelId: TextId.RepeatPassword
                        password: true
                        Layout.alignment: Qt.AlignTop
                    }
                }
                Actions {
                    Button { id: signUpButton; objectName: "signUp"; kind: Button.Main; textId: TextId.CreateAccount }
                    Button { kind: Button.Flat; textId: TextId.BackToSignIn; onClicked: panel.SwitchTab(ProfileTabsController.SignIn) }
                }
            }
        }
        PasswordRecoveryUIBehaviour {
            id: recovery

            width: parent.width
            height: recoveryForm.implicitHeight
            visible: false
            applyButton: recoverButton
            emailInputField: knownEmail

            Form {
                id: recoveryForm

                Paragraph { textId: TextId.RecoveryExplained; color: Theme.muted; Layout.fillWidth: true }
                Field { id: knownEmail; objectName: "accountEmail"; labelId: TextId.EmailAddress }
                Actions {
                    Button { id: recoverButton; objectName: "recoverPassword"; kind: Button.Main; textId: TextId.Send }
                    Button { kind: Button.Flat; textId: TextId.BackToSignIn; onClicked: panel.SwitchTab(ProfileTabsController.SignIn) }
                }
            }
        }
    }
}

/*
 * Tests the stored user profiles and the e-mail field that works on them. Personalization keeps
 * its users in a file and is reached through static calls, so a test writes that file before it
 * opens a window or reads a user. The window tests share one record, which the send window is
 * given each time it opens, and they compare that record, the active user and the text on screen.
 */
#include "platform/system/Files.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/mail/SendEmailWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/profiles/InputFieldEmail.h"
#include "ui/profiles/Personalization.h"
#include "ui/util/Extensions.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// The parameter is raw JSON, so an address needs its own quotes. The keys are written in mixed
// case on purpose of reading them regardless of case. "exzmple" contains no "a", which lets a
// search for that letter leave bob out, and the "<b>" must be shown as text.
void WriteProfiles(const QByteArray& active = "null")
{
    WriteFile(
        Personalization::GetFilePath(),
        R"({"allusers":[{"email":"anna@example.org"},{"Email":"bob@exzmple.org"},{"Email":"<b>ILYA@exzmple.org"}],"ActiveUserEmail":)"
            + active + "}");
}

QString ActiveAddress()
{
    return Personalization::ActiveUser() ? Personalization::ActiveUser()->Email : "nobody";
}

TEST(ProfileTest, EveryChangeReachesTheFileBeforeItsEvents)
{
    // An unreadable file must count as an empty list of users.
    WriteFile(Personalization::GetFilePath(), "{broken");
    QStringList events;
    // Serves as the context of the connections. It is declared after the event list and so
    // destroyed first, which cuts the connections before the list they write to is gone.
    const QObject listener;
    const auto note = [&](auto signal, const QString& name) {
        QObject::connect(&Personalization::Events(), signal, &listener, [&events, name](const UserPtr& user) {
            events << name + " " + (user ? user->Email : "none");
        });
    };
    note(&PersonalizationEvents::OnUserNew, "new");
    note(&PersonalizationEvents::OnUserDelete, "deleted");
    note(&PersonalizationEvents::OnActiveUserChange, "active");

    // Adding a new user also makes it active, and activating an unknown address adds it first. The
    // second "a" is already known: it raises no event and leaves "b" active.
    Personalization::AddUser("a");
    Personalization::ChangeActiveUser("b");
    Personalization::AddUser("a");
    EXPECT_EQ(ReadFile(Personalization::GetFilePath()),
              R"({"AllUsers":[{"Email":"a"},{"Email":"b"}],"ActiveUserEmail":"b"})");
    // The two deletions give one "deleted" event, followed by the loss of the active user. With
    // nobody active, the empty address then changes nothing and stays silent.
    Personalization::DeleteUser("B");
    Personalization::DeleteUser("b");
    Personalization::ChangeActiveUser("");
    EXPECT_EQ(ReadFile(Personalization::GetFilePath()), R"({"AllUsers":[{"Email":"a"}],"ActiveUserEmail":null})");
    EXPECT_THAT(events, ElementsAre("new a", "active a", "new b", "active b", "deleted b", "active none"));
}

TEST(ProfileTest, WhatCountsAsAnAddress)
{
    // Letters outside Latin, a plus sign, an apostrophe and long endings are all accepted.
    for (const QString valid : {"a.b-c_d@example.org", "a@school.co.uk", "аня@школа.рф", "ann+class@school.org",
                                "ann@example.info", "teacher@lyceum.school", "x@mail.academy", "o'neil@example.org"})
        EXPECT_TRUE(InputFieldEmail::Validate(valid)) << valid.toStdString();
    for (const QString invalid :
         {"", "a@b", "a@b.c", "a b@c.de", " a@example.org", "a@example.org ", "a@@example.org", "a@example..org"})
        EXPECT_FALSE(InputFieldEmail::Validate(invalid)) << invalid.toStdString();
}

class EmailFieldRendering : public InterfaceFixture
{
protected:
    SendEmailWindow* Open()
    {
        Advance(0.2s);
        auto* const window = CreateSendMailWindow(Windows(), record);
        Advance(0.3s);
        return window;
    }

    QStringList Offered()
    {
        QStringList options;
        for (const auto* row : Extensions::GetAllChildren<InputFieldHistoryItem>(*stage.Canvas()))
            options << row->property("label").toString();
        return options;
    }

    // Handed to each window that Open creates, so what one window writes is there for the next.
    std::shared_ptr<SendEmailData> record = std::make_shared<SendEmailData>();
};

TEST_F(EmailFieldRendering, TypingOffersEarlierAddressesAndTheKeysPickOne)
{
    WriteProfiles();
    Open();
    // The first click offers nothing; a second click on the still empty field offers all three
    // addresses.
    user.Click("email");
    EXPECT_THAT(Offered(), ElementsAre());
    user.Click("email");
    EXPECT_EQ(Offered().size(), 3);
    user.Key(Qt::Key_Escape);
    EXPECT_THAT(Offered(), ElementsAre());

    user.Type("a");
    user.Screenshot("email-history");
    // Matching ignores case and looks anywhere in the address: "a" is found in "ILYA".
    EXPECT_THAT(Offered(), ElementsAre("anna@example.org", "<b>ILYA@exzmple.org"));
    EXPECT_TRUE(user.Sees("<b>ILYA@exzmple.org"));
    EXPECT_TRUE(InputFieldHistoryItem::Highlighted("ILYA@a", "a", Qt::blue).startsWith("ILY<color=#0000FF>A</color>"));
    // The keys run past both ends of the two rows. If the choice stops at the ends, the last Up
    // goes from the second row to the first, which is anna. If it wrapped round, the same keys
    // would end on the second row.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return})
        user.Key(key);
    EXPECT_EQ(record->Email, "anna@example.org");
    EXPECT_EQ(ActiveAddress(), "anna@example.org");
    EXPECT_THAT(Offered(), ElementsAre());
}

TEST_F(EmailFieldRendering, DeletingAnAddressAsksFirst)
{
    WriteProfiles(R"("anna@example.org")");
    Open();
    // The count at the start of the second pass proves that "Cancel" deleted nothing.
    for (const char* answer : {"Cancel", "Delete"}) {
        EXPECT_EQ(Personalization::AllUsers().size(), 3);
        user.Click("showHistory");
        user.Click(user.FindAll("deleteOption").last());
        user.Find("Delete 'anna@example.org'?");
        user.Click(answer);
        Advance(0.2s);
    }
    EXPECT_FALSE(Personalization::GetUser("anna@example.org"));
    // The deleted address was the active one, so no user remains active and the field is emptied.
    EXPECT_EQ(ActiveAddress(), "nobody");
    EXPECT_EQ(user.Find<InputFieldEmail>()->GetValue(), "");
}

TEST_F(EmailFieldRendering, LeavingStoresANewAddressButAKnownOneSwitchesNobody)
{
    WriteProfiles();
    // The check at the start of a pass covers the pass before: a known address does not become
    // active, and text that is no address is not stored. The third one is new, so it is stored
    // trimmed and in lower case as the fourth user.
    for (const char* typed : {"anna@example.org", "no address", "Nur@Example.org "}) {
        EXPECT_EQ(ActiveAddress(), "nobody");
        Open();
        user.Find<InputFieldEmail>()->Field().SetText(typed);
        user.Click(QPoint(5, 5));
        Advance(0.2s);
    }
    EXPECT_EQ(ActiveAddress(), "nur@example.org");
    EXPECT_EQ(Personalization::AllUsers().size(), 4);
}

TEST_F(EmailFieldRendering, WhatIsSentIsWhatIsShown)
{
    WriteProfiles();
    *record = {"Anna", "preset@example.org"};
    auto* window = Open();
    user.Screenshot("send-email");
    EXPECT_TRUE(user.Sees("Anna") && user.Sees("preset@example.org"));
    window->Close();

    // The first window has made the preset address the active user's. The reopened window shows
    // that one, and sending must overwrite this different value in the record.
    record->Email = "other@example.org";
    window = Open();
    QSignalSpy sent(window, &SendEmailWindow::OnSendClick);
    user.Click("sendButton");
    user.Click("sendButton");
    EXPECT_EQ(record->Email, "preset@example.org") << "the active user's address is the one on screen";
    user.Click("email");
    // The added "!" makes the address invalid, so the third click shows the error and the signal
    // count stays at 2.
    user.Type("!");
    user.Click("sendButton");
    EXPECT_EQ(sent.size(), 2);
    EXPECT_TRUE(user.Sees("This is not a valid e-mail address"));
}

using ActivityTest = InterfaceFixture;

TEST_F(ActivityTest, ANewMarkerGoesOnceThereIsAUser)
{
    Show(
        R"(Badge { id: badge; text: "New" } Button { ActivityNew { name: "quiz"; graphic: badge } ActivityOnSelect {} })");
    EXPECT_TRUE(user.Sees("New"));
    Personalization::AddUser("anna@example.org");
    EXPECT_FALSE(user.Sees("New"));
    // ActivityOnSelect is declared without a name and must report that once; ActivityNew has one.
    EXPECT_EQ(CountLogged("Name field should not be empty"), 1);
}

} // namespace
} // namespace movra::test

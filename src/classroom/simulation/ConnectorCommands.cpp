/*
 * Registers console commands for playing through a classroom quiz without real devices. Two of
 * them switch the quiz between the simulated and the real classroom; the others act on the
 * simulated students and teacher. Those go straight to `_students` and do not switch the
 * simulation on themselves.
 */
#include "classroom/simulation/ConnectorCommands.h"

#include "classroom/simulation/StudentConnectorProxy.h"
#include "core/console/Command.h"

namespace movra::classroom {

void ConnectorCommands::Start()
{
    // Returns the command by reference, so that several actions can be chained to one name, each
    // for its own list of arguments.
    const auto command = [this](const QString& name) -> core::Command& {
        return core::Command::Create(name, {}, this);
    };

    command("connector_proxy_on").AddAction([this] { _connectionApiProxy->Activate(true); });
    command("connector_proxy_off").AddAction([this] { _connectionApiProxy->Activate(false); });
    // Takes nothing, a name or a number: "connect_student" alone, with a name for that student, or
    // with 5 for an amount.
    command("connect_student")
        .AddAction([this] { _students->ConnectStudent(); })
        .AddAction<QString>([this](const QString& name) { _students->ConnectStudent(name); })
        .AddAction<int>([this](int amount) { _students->ConnectStudent(amount); });
    // Mirrors the command above, except that without an argument the student is picked at random.
    command("disconnect_student")
        .AddAction([this] { _students->DisconnectRandomStudent(); })
        .AddAction<QString>([this](const QString& name) { _students->DisconnectStudent(name); })
        .AddAction<int>([this](int amount) { _students->DisconnectStudent(amount); });
    command("connect_teacher")
        .AddAction([this] { _students->ConnectTeacher(); })
        .AddAction<QString>([this](const QString& name) { _students->ConnectTeacher(name); });
    command("disconnect_teacher").AddAction([this] { _students->DisconnectTeacher(); });
    // The widest form takes a name and a position, in that order; the shorter ones leave the rest
    // to the simulation.
    command("student_answer")
        .AddAction([this] { _students->StudentAnswer(); })
        .AddAction<QString>([this](const QString& name) { _students->StudentAnswer(name); })
        .AddAction<QString, int>(
            [this](const QString& name, int position) { _students->StudentAnswer(name, position); });
    // On and off are separate commands without arguments, as for the proxy.
    command("auto_student_answer_on").AddAction([this] { _students->AutoStudentAnswer(true); });
    command("auto_student_answer_off").AddAction([this] { _students->AutoStudentAnswer(false); });
    command("all_students_answer").AddAction([this] { _students->AllStudentsAnswer(); });
    // Has only the form with two arguments: the current name finds the student, the second
    // replaces it.
    command("change_student_name").AddAction<QString, QString>([this](const QString& current, const QString& name) {
        _students->UpdateStudentName(current, name);
    });
}

} // namespace movra::classroom

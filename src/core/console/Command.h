#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace movra::core {

/// A named console command with overloads of up to four typed arguments (int, float, double or QString).
/// It belongs to an owner and leaves the process-wide registry with it: a scene's commands end with that scene.
class Command : public QObject
{
public:
    /// Throws Error for a name that is taken or holds white space.
    static Command& Create(const QString& name, const QString& description, QObject* owner);
    static Command* Find(const QString& name);
    /// The first command, in name order, that begins with the text.
    static Command* StartsWith(const QString& text);
    /// Throws Error for a name that is not registered.
    static void Remove(const QString& name);
    /// In name order.
    static const std::vector<Command*>& AllCommands();

    ~Command() override;

    const QString& Name() const { return _name; }
    const QString& Description() const { return _description; }

    /// `AddAction<QString, int>([](QString name, int answer) { ... })`. Numbers are tried before texts.
    template <class... Arguments, class Action> Command& AddAction(Action action)
    {
        static_assert(sizeof...(Arguments) <= 4);
        int priority = 0;
        ((priority = priority * 10 + PriorityOf<Arguments>()), ...);
        return Add({priority, [action](const QStringList& words) {
                        return words.size() == sizeof...(Arguments)
                               && InvokeWith<Arguments...>(action, words, std::index_sequence_for<Arguments...>());
                    }});
    }

    /// Runs the first overload that the words fit; false when there is none.
    bool Invoke(const QString& arguments) const;

private:
    struct InvokableAction
    {
        int priority;
        std::function<bool(const QStringList&)> action;
    };

    template <class T> static constexpr int PriorityOf()
    {
        return std::is_integral_v<T> ? 3 : std::is_floating_point_v<T> ? 2 : 1;
    }

    template <class T> static std::optional<T> Convert(const QString& word)
    {
        if constexpr (std::is_arithmetic_v<T>) {
            bool isNumber = false;
            const T number = std::is_integral_v<T> ? T(word.toInt(&isNumber)) : T(word.toDouble(&isNumber));
            return isNumber ? std::optional(number) : std::nullopt;
        } else {
            return word;
        }
    }

    template <class... Arguments, class Action, size_t... Index>
    static bool InvokeWith(const Action& action, [[maybe_unused]] const QStringList& words,
                           std::index_sequence<Index...>)
    {
        if (!(Convert<Arguments>(words[Index]) && ...))
            return false;
        action(*Convert<Arguments>(words[Index])...);
        return true;
    }

    Command(QString name, QString description, QObject* owner);
    Command& Add(InvokableAction action);

    QString _name;
    QString _description;
    std::vector<InvokableAction> _actions;
};

} // namespace movra::core

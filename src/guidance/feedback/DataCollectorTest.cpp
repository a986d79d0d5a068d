/*
 * Polls a flag once a tick and, when it is set, logs the collected description in both forms.
 */
#include "guidance/feedback/DataCollectorTest.h"

namespace movra::guidance {

void DataCollectorTest::Tick()
{
    // The exchange clears the flag, so setting it once gives one pair of logs.
    if (!std::exchange(_test, false))
        return;
    Spawn(this, Print(false));
    Spawn(this, Print(true));
}

Task<> DataCollectorTest::Print(bool anon)
{
    const feedback::Data data = co_await _collector->GetData({.Anon = anon});
    qInfo().noquote().nospace() << (data.Anon ? "Anon:" : "Not anon") << "\nEmail: " << data.Email << '\n'
                                << data.AsEmailString().replace("<br />", "\n");
}

} // namespace movra::guidance

#pragma once

#include "guidance/feedback/DataCollector.h"
#include "platform/stage/Component.h"

namespace movra::guidance {

/// An aid for developers that belongs in no shipped scene: setting `test` logs the description that feedback would
/// carry, with the address and without.
class DataCollectorTest : public Component
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(bool test MEMBER _test)

public:
    void Inject(DataCollector& collector) { _collector = &collector; }

protected:
    void Tick() override;

private:
    Task<> Print(bool anon);

    DataCollector* _collector = nullptr;
    bool _test = false;
};

} // namespace movra::guidance

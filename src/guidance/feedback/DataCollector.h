#pragma once

#include "guidance/feedback/Data.h"
#include "guidance/feedback/Sender.h"
#include "platform/runtime/Task.h"

namespace movra {
class IDevice;
class SceneManager;
} // namespace movra

namespace movra::guidance {

/// Describes the sender of feedback: address, approximate place, and what the application is doing.
class DataCollector
{
public:
    DataCollector(SceneManager& scenes, IDevice& device) : _scenes(scenes), _device(device) {}

    /// Only the place is waited for. When it cannot be found it stays empty, and that is a warning.
    Task<feedback::Data> GetData(Sender sender);

private:
    void FillCourse(feedback::Data& data) const;

    SceneManager& _scenes;
    IDevice& _device;
};

} // namespace movra::guidance

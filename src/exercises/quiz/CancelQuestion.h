#pragma once

#include <functional>

class QObject;

namespace movra::ui {
class WindowFactory;
}

namespace movra::exercises {

/// Asks whether to stop the running quiz or exercise. `cancel` runs on "yes", if `owner` is still there.
void AskToCancelTest(ui::WindowFactory& windowFactory, const QObject* owner, std::function<void()> cancel);

} // namespace movra::exercises

#pragma once

namespace movra {
class Context;
}

namespace movra::classroom {

/// Binds what QuizOnline.qml needs of this folder, in the scene that holds it. `ILocalNetwork` comes from the process.
void BindHostServices(Context& context);

} // namespace movra::classroom

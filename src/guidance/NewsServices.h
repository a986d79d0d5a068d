#pragma once

namespace movra {
class Context;
}

namespace movra::guidance {

/// Binds the notifications with the news and feedback behind them, the update check, the account and the legal texts.
void BindNewsServices(Context& context);

} // namespace movra::guidance

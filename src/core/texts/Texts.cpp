/*
 * Bridges the shared text table to QML: lookups go through a cached script function, and each load
 * of the table makes bindings that read it evaluate again.
 */
#include "core/texts/Texts.h"

#include "core/texts/TextFieldData.h"

#include <QJSEngine>

namespace movra::core {

Texts::Texts()
{
    connect(&TextFieldData::Events(), &TextFieldEvents::OnDataLoaded, this, &Texts::Changed);
}

QJSValue Texts::Getter()
{
    // Built on first use, because the object has no QML engine yet in its constructor.
    if (_getter.isUndefined()) {
        QJSEngine* engine = qjsEngine(this);
        _getter = engine->evaluate("texts => id => texts.lookUp(id)").call({engine->toScriptValue<QObject*>(this)});
    }
    return _getter;
}

bool Texts::IsRightToLeft() const
{
    return TextFieldData::IsRightToLeft();
}

QString Texts::lookUp(int id) const
{
    return TextFieldData::IsDataLoaded() ? TextFieldData::GetText(id) : QString();
}

} // namespace movra::core

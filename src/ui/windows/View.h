#pragma once

#include "platform/stage/Widget.h"

#include <memory>

namespace movra::ui {

/// The record of a view or window that shows none.
struct NoData
{
};

/// A widget that shows one record, which it shares with whoever made it and may write into.
template <class T, class Base = Widget> class View : public Base
{
public:
    using Record = T;
    using Base::Base;

    /// Null until `UpdateData`.
    const std::shared_ptr<T>& Data() const { return _data; }

    virtual void UpdateData(std::shared_ptr<T> newData)
    {
        _data = std::move(newData);
        Init();
    }

    void UpdateData(const T& newData) { UpdateData(std::make_shared<T>(newData)); }

protected:
    /// Shows the record.
    virtual void Init() {}

private:
    std::shared_ptr<T> _data;
};

} // namespace movra::ui

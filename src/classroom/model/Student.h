#pragma once

#include "classroom/admission/ConnectionDevice.h"

namespace movra::classroom {

/// A student device that has a name. Students are compared by identity.
struct Student
{
    explicit Student(DevicePtr device) : id(++_lastId), Device(std::move(device)) {}

    const QString& Name() const { return Device->Username; }
    void SetName(const QString& name) { Device->Username = name; }

    const int id;
    const DevicePtr Device;

private:
    static inline int _lastId = 1;
};

/// The one device that controls the quiz from afar.
struct Teacher
{
    QString Name;
    DevicePtr Device;
};

using StudentPtr = std::shared_ptr<Student>;
using TeacherPtr = std::shared_ptr<Teacher>;

} // namespace movra::classroom

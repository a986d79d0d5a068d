#pragma once

#include "study/sockets/IManualAssembly.h"

namespace movra::study {

class SocketController;

/// What the manual assembly of any scene tells the whole application.
class ManualAssemblyEvents : public QObject
{
    Q_OBJECT

signals:
    /// The first part began to move.
    void OnManualAssemblyMovementStart();
    /// No part moves any more.
    void OnManualAssemblyMovementEnd();
};

/// Makes and steers the sockets of all parts, and keeps the course's "assembled" flag true to them.
class ManualAssembly final : public IManualAssembly
{
    Q_OBJECT

public:
    static ManualAssemblyEvents& Events();

    Task<> Initialize(const scene::ObjectCollidersController& collidersController,
                      std::shared_ptr<content::LoadedCoursesState> coursesState) override;
    bool EnabledPartsInPlace() const override;
    void EnableHintMode(bool enable) override;
    void SetEnabledManualAssembly(bool isOn) override;
    void SetSocketIsAttached(bool isAttached) override;
    Task<> ResetSocketPositions() override;
    void Dispose();

    /// In the order of the parts. They live as long as the model.
    const std::vector<SocketController*>& SocketControllers() const { return _socketControllers; }

private:
    void Adopt(SocketController* socket);
    void OnSocketStateChange(Node* part, bool isGrabbed);
    void OnModelDraggedStart(SocketController* socket);
    void OnModelDraggedEnd(SocketController* socket);

    std::shared_ptr<content::LoadedCoursesState> _loadedCoursesState;
    std::vector<SocketController*> _socketControllers;
    std::vector<SocketController*> _movingSockets;
};

} // namespace movra::study

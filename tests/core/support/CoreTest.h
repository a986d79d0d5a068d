#pragma once

#include "core/files/DirectoryPath.h"
#include "tests/platform/support/FakeSystem.h"
#include "tests/platform/support/Time.h"

#include <gtest/gtest.h>

namespace movra::test {

/// Installs the packed interface texts of a language.
void InstallTexts(const QString& languageCode = "en");

/// A fresh process with a made-up machine: the standard folders, default variables and the English texts.
struct CoreEnvironment
{
    CoreEnvironment();
    ~CoreEnvironment();

    FakeSystem system;
    core::DirectoryPath directoryPath{system.device};
};

class CoreTest : public testing::Test, public CoreEnvironment
{
};

} // namespace movra::test

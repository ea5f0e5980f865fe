/*
 * Checks the scripted permission answers of the desktop. Grants, queued answers and the record of
 * requests are kept per process until Application::Reset. A request takes the next queued answer
 * for its permission, and that answer decides both whether the permission is held and whether a
 * rationale should be shown.
 */
#include <gtest/gtest.h>

#include "engine/device/Permission.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

const std::string kCamera = "android.permission.CAMERA";
const std::string kMicrophone = "android.permission.RECORD_AUDIO";

TEST(Permission, EveryPermissionIsGrantedUntilScripted) {
    Application::Reset();
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(kCamera));
    Permission::RequestUserPermission(kCamera);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(kCamera));
    EXPECT_FALSE(Permission::ShouldShowRequestPermissionRationale(kCamera));
    // The request is recorded although the permission was already granted.
    EXPECT_EQ(Permission::Requests(), std::vector<std::string>{kCamera});
    Application::Reset();
}

TEST(Permission, ScriptedAnswersComeOnePerRequestWithTheRationaleAndroidWouldGive) {
    Application::Reset();
    // Scripting answers also takes away the default grant, so the permission is missing until the
    // queue reaches Grant.
    Permission::ScriptAnswers(kCamera, {PermissionAnswer::Deny, PermissionAnswer::DenyAndDontAskAgain,
                                        PermissionAnswer::Grant});
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(kCamera));
    EXPECT_FALSE(Permission::ShouldShowRequestPermissionRationale(kCamera));  // never asked yet

    Permission::RequestUserPermission(kCamera);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(kCamera));
    // After a plain refusal the user may be asked again, so a rationale makes sense. After the
    // next answer, which forbids asking, it is false again.
    EXPECT_TRUE(Permission::ShouldShowRequestPermissionRationale(kCamera));

    Permission::RequestUserPermission(kCamera);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(kCamera));
    EXPECT_FALSE(Permission::ShouldShowRequestPermissionRationale(kCamera));

    Permission::RequestUserPermission(kCamera);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(kCamera));
    EXPECT_FALSE(Permission::ShouldShowRequestPermissionRationale(kCamera));
    // The state is kept for each permission: scripting the camera leaves the microphone at its
    // default grant.
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(kMicrophone));
    Application::Reset();
}

TEST(Permission, ARequestWithoutAnAnswerLeftIsDeclinedWithAWarning) {
    Application::Reset();
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // Withdraws the grant without queueing an answer. The request then finds nothing to take and
    // counts as a plain refusal, which is why the rationale below is true.
    Permission::SetGranted(kMicrophone, false);
    Permission::RequestUserPermission(kMicrophone);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(kMicrophone));
    EXPECT_TRUE(Permission::ShouldShowRequestPermissionRationale(kMicrophone));
    EXPECT_TRUE(log.Contains(LogType::Warning, kMicrophone));
    Application::Reset();
}

}  // namespace
}  // namespace engine

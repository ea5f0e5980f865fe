/*
 * Checks whether an app counts as installed, against a scripted Android device instead of a real
 * one. ScriptDevice registers fake Java classes that form the chain from the player class to the
 * current activity, its package manager and the launch intent. The tests then call CheckInstallApp
 * and look at the answer, the warnings logged and the Java references still held. Failures along
 * that chain must come back as false with a warning, not as an exception.
 */
#include "utility-library/InstalledAppsChecker/InstalledAppChecker.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/device/JavaBridge.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::InstalledAppsChecker {
namespace {

using engine::JavaArgs;
using engine::JavaBridge;
using engine::JavaInstance;
using engine::JavaValue;
using engine::LogType;
using engine::ScriptedJavaClass;

// A device whose package manager knows `installed`; only `launchable` ones have a launch intent.
void ScriptDevice(std::set<std::string> installed, std::set<std::string> launchable) {
    JavaBridge::Register(ScriptedJavaClass("android.content.Intent"));
    // The lambda copies both sets, because it runs during the later checks, when this function's
    // parameters no longer exist.
    JavaBridge::Register(ScriptedJavaClass("android.content.pm.PackageManager")
                             .WithMethod("getLaunchIntentForPackage",
                                         [installed, launchable](JavaInstance&, const JavaArgs& args) -> JavaValue {
                                             const auto id = engine::JavaCast<std::string>(args.at(0));
                                             // An intent needs both memberships. A package that is
                                             // unknown and one without a launch entry both give a
                                             // Java null, so the checker cannot tell them apart.
                                             if (installed.count(id) && launchable.count(id))
                                                 return JavaBridge::New("android.content.Intent");
                                             return nullptr;
                                         }));
    JavaBridge::Register(ScriptedJavaClass("android.app.Activity").WithMethod("getPackageManager", [](JavaInstance&, const JavaArgs&) {
        return JavaBridge::New("android.content.pm.PackageManager");
    }));
    // Registered last because the activity is created right here, as the field's value, so its
    // class has to be registered by then. The package manager and the intent are created only when
    // their methods are called.
    JavaBridge::Register(ScriptedJavaClass(DeviceData::AndroidPlayer::ClassName)
                             .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
}

TEST(InstalledAppChecker, OnlyAnInstalledPackageWithALaunchEntryCounts) {
    engine::testing::FrameDriver driver;
    ScriptDevice({"com.maker.cakes", "com.maker.service"}, {"com.maker.cakes"});
    // Taken after the script is set up, since the activity in the static field is a reference that
    // stays. The checks must bring the count back to this number.
    const int references = JavaBridge::LiveReferenceCount();
    struct Case {
        std::string id;
        bool installed;
    };
    // The three rows are a package in both sets, one that is installed but cannot be launched, and
    // one in neither set.
    for (const Case& c : {Case{"com.maker.cakes", true}, Case{"com.maker.service", false},
                          Case{"com.maker.absent", false}}) {
        EXPECT_EQ(InstalledAppChecker::CheckInstallApp(c.id), c.installed) << c.id;
    }
    EXPECT_TRUE(driver.logs().entries().empty()) << "a package that is not there is no warning";
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), references) << "every Java reference is released";
}

TEST(InstalledAppChecker, AnEmptyIdentifierGivesFalseAndOneWarning) {
    engine::testing::FrameDriver driver;
    // The empty name is scripted as installed and launchable, so the package manager would say
    // yes; the false can only come from the checker's own test of the identifier.
    ScriptDevice({""}, {""});
    EXPECT_FALSE(InstalledAppChecker::CheckInstallApp(""));
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 1);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "[Utils Module], InstalledAppChecker is empty app id"));
}

TEST(InstalledAppChecker, AFailingPackageManagerGivesFalseAndAWarning) {
    engine::testing::FrameDriver driver;
    // The chain breaks one step earlier than in the other tests: asking the activity for its
    // package manager throws, so no package is ever looked up.
    JavaBridge::Register(ScriptedJavaClass("android.app.Activity")
                             .WithMethod("getPackageManager", [](JavaInstance&, const JavaArgs&) -> JavaValue {
                                 throw engine::AndroidJavaException("java.lang.SecurityException: denied");
                             }));
    JavaBridge::Register(ScriptedJavaClass(DeviceData::AndroidPlayer::ClassName)
                             .WithStaticField("currentActivity", JavaBridge::New("android.app.Activity")));
    EXPECT_FALSE(InstalledAppChecker::CheckInstallApp("com.maker.cakes"));
    // The Java exception's own text has to reach the log, so the cause can be read there.
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "java.lang.SecurityException: denied"));

    JavaBridge::Unregister(DeviceData::AndroidPlayer::ClassName);  // no bridge at all
    EXPECT_FALSE(InstalledAppChecker::CheckInstallApp("com.maker.cakes"));
    // One warning for each of the two failed calls, so the missing class is reported as well and
    // not passed over in silence.
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 2);
}

}  // namespace
}  // namespace OstrelCore::Utils::InstalledAppsChecker

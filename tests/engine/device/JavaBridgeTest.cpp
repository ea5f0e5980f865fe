/*
 * Exercises the desktop form of the Java bridge, where classes are scripted in C++ and registered
 * under their Java names. The tests reach those scripts through AndroidJavaClass and
 * AndroidJavaObject, which look members up by name, pass arguments as JavaValues and convert
 * results to the type asked for. A lookup or conversion that fails raises an AndroidJavaException
 * whose text begins with the Java exception's name. Registrations and the count of live references
 * are shared by the whole process, so Application::Reset runs around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/AndroidJavaClass.h"
#include "engine/device/AndroidJavaObject.h"
#include "engine/device/AndroidJavaProxy.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// The Android pieces the game reaches, scripted as the content does on the desktop.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        JavaBridge::Register(ScriptedJavaClass("android.os.Build$VERSION").WithStaticField("SDK_INT", 30));
        JavaBridge::Register(ScriptedJavaClass("android.content.Context").WithField("tag", "app-context"));
        // The context class has to be registered first: JavaBridge::New is an argument here, so it
        // creates the instance while this script is being built, not when the method is called.
        JavaBridge::Register(ScriptedJavaClass("android.app.Activity")
                                 .WithField("context", JavaBridge::New("android.content.Context"))
                                 .WithMethod("getApplicationContext",
                                             [](JavaInstance& self, const JavaArgs&) { return self.fields["context"]; }));
        // The same order applies one step further: this creates an activity at once, so the
        // activity class must already be known.
        JavaBridge::Register(ScriptedJavaClass("engine.Player").WithStaticField("currentActivity",
                                                                                JavaBridge::New("android.app.Activity")));
        // Here New sits inside a lambda and runs at call time, when the class is registered, so a
        // class can create instances of itself. Each getInstance call makes a new one.
        JavaBridge::Register(
            ScriptedJavaClass("kitchen.CountryHelper")
                .WithStaticMethod("getInstance", [](const JavaArgs&) { return JavaBridge::New("kitchen.CountryHelper"); })
                .WithMethod("getCountry", [](JavaInstance&, const JavaArgs& args) -> JavaValue {
                    // Answers only for the application context.
                    auto context = JavaCast<std::shared_ptr<JavaInstance>>(args.at(0));
                    // A null Java object converts to a null pointer, so the pointer is tested
                    // before its fields are read. A null or a context with another tag gives an
                    // empty string instead of an error.
                    return context && JavaCast<std::string>(context->fields["tag"]) == "app-context" ? "DE" : "";
                }));
        // Fields start with a null action and flags 0, and the constructor then overwrites the
        // action with its first argument.
        JavaBridge::Register(
            ScriptedJavaClass("android.content.Intent")
                .WithField("action", nullptr)
                .WithField("flags", 0)
                .WithConstructor([](JavaInstance& self, const JavaArgs& args) { self.fields["action"] = args.at(0); })
                .WithMethod("setFlags", [](JavaInstance& self, const JavaArgs& args) {
                    self.fields["flags"] = args.at(0);
                    // Returns the instance itself, in the way of chained Java setters, so the
                    // caller ends up with a second reference to one object.
                    return self.Self();
                }));
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(JavaBridgeTest, ScriptedClassesAnswerStaticAndInstanceCallsAndFields) {
    {
        // The wrappers live in this inner block, so that all of them are gone when the count is
        // checked after it.
        AndroidJavaClass version("android.os.Build$VERSION");
        EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 30);
        EXPECT_EQ(version.GetStatic<long long>("SDK_INT"), 30);  // widening is allowed

        // The country lookup: plug-in instance, application context of the current activity.
        AndroidJavaClass player("engine.Player");
        auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
        auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
        auto plugin = AndroidJavaClass("kitchen.CountryHelper").CallStatic<AndroidJavaObject>("getInstance");
        EXPECT_EQ(plugin.Call<std::string>("getCountry", context), "DE");
        // A default-constructed AndroidJavaObject is passed on as Java null, which takes the empty
        // branch of getCountry.
        EXPECT_EQ(plugin.Call<std::string>("getCountry", AndroidJavaObject()), "");

        AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS");
        auto same = intent.Call<AndroidJavaObject>("setFlags", 268435456);
        // The flags were set through intent and are read through same. The change of action below
        // is seen the same way, which shows that both refer to one instance and not to copies.
        EXPECT_EQ(same.Get<int>("flags"), 268435456);
        EXPECT_EQ(intent.Get<std::string>("action"), "android.settings.APPLICATION_DETAILS_SETTINGS");
        intent.Set("action", "VIEW");
        EXPECT_EQ(same.Get<std::string>("action"), "VIEW");

        // version, player, activity, context, plugin, intent, same: the temporary
        // class reference of the plug-in was released at the end of its statement.
        EXPECT_EQ(JavaBridge::LiveReferenceCount(), 7);
    }
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 0);
}

TEST_F(JavaBridgeTest, AnythingUnscriptedRaisesAnErrorNamingIt) {
    // One failing call with the start of the error text it must raise; what labels the case in a
    // failure report.
    struct Case {
        const char* what;
        // Wrapped in a function so that the call runs inside the try block of the loop and not
        // while the table is built.
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases{
        {"class", [] { AndroidJavaClass("android.net.Uri"); },
         "java.lang.ClassNotFoundException: android.net.Uri (no class of that name is scripted on the desktop)"},
        {"object of a class", [] { AndroidJavaObject("android.app.AlertDialog$Builder"); },
         "java.lang.ClassNotFoundException: android.app.AlertDialog$Builder"},
        {"static method", [] { AndroidJavaClass("android.os.Build$VERSION").CallStatic("reboot"); },
         "java.lang.NoSuchMethodError: static android.os.Build$VERSION.reboot is not scripted on the desktop"},
        {"static field", [] { AndroidJavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE"); },
         "java.lang.NoSuchFieldError: static android.os.Build$VERSION.RELEASE is not scripted on the desktop"},
        {"instance method",
         [] { AndroidJavaObject("android.content.Intent", "VIEW").Call("addCategory", "DEFAULT"); },
         "java.lang.NoSuchMethodError: android.content.Intent.addCategory is not scripted on the desktop"},
        {"instance field", [] { AndroidJavaObject("android.content.Context").Get<int>("id"); },
         "java.lang.NoSuchFieldError: android.content.Context.id is not scripted on the desktop"},
        {"constructor arguments", [] { AndroidJavaObject("android.content.Context", 1); },
         "java.lang.NoSuchMethodError: android.content.Context.<init> with 1 arguments is not scripted on the desktop"},
        {"instance method on the class", [] { AndroidJavaClass("android.app.Activity").Call("getApplicationContext"); },
         "java.lang.NoSuchMethodError: android.app.Activity.getApplicationContext is an instance method, called on "
         "the class"},
        {"wrong type", [] { AndroidJavaClass("android.os.Build$VERSION").GetStatic<std::string>("SDK_INT"); },
         "java.lang.ClassCastException: a int value where a String was expected"},
        {"class reference as an argument",
         [] {
             // The method and the object are both scripted, so the argument is the only thing left
             // to fail: a class wrapper stands for no instance and cannot be passed as a value.
             AndroidJavaObject intent("android.content.Intent", "VIEW");
             intent.Call("setFlags", AndroidJavaClass("android.os.Build$VERSION"));
         },
         "java.lang.IllegalArgumentException: the class reference android.os.Build$VERSION is not an object value"},
        {"null object", [] { AndroidJavaObject().Call("toString"); },
         "java.lang.NullPointerException: toString on a null Java object"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // ADD_FAILURE lets the loop go on, so one case without an error does not hide the
            // cases after it.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const AndroidJavaException& e) {
            // Compares only as many characters as the case gives. The second case relies on this:
            // it leaves out the explanation in brackets that the first one spells out.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what;
        }
    }
    // Some cases fail after a wrapper has been made. Unwinding must release those references too,
    // or the count would stay above 0.
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 0);
}

// Records the number passed with each onClick. Any other method name goes to the base class, which
// raises an error, so an unexpected callback is not swallowed.
class ClickListener : public AndroidJavaProxy {
public:
    ClickListener() : AndroidJavaProxy("android.content.DialogInterface$OnClickListener") {}
    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
        if (method != "onClick") return AndroidJavaProxy::Invoke(method, args);
        // Argument 0 is the dialog and argument 1 the button number, the order of Android's
        // onClick.
        pressed.push_back(JavaCast<int>(args.at(1)));
        return {};
    }
    std::vector<int> pressed;
};

TEST_F(JavaBridgeTest, ProxiesReceiveTheCallsJavaMakesOnThem) {
    // A dialog builder that keeps its listener, as Android does, and a button press later.
    JavaBridge::Register(ScriptedJavaClass("android.app.AlertDialog$Builder")
                             .WithField("listener", nullptr)
                             .WithMethod("setPositiveButton", [](JavaInstance& self, const JavaArgs& args) {
                                 // Index 1, because argument 0 is the button's label.
                                 self.fields["listener"] = args.at(1);
                                 return self.Self();
                             }));
    auto listener = std::make_shared<ClickListener>();
    AndroidJavaObject builder("android.app.AlertDialog$Builder");
    builder.Call<AndroidJavaObject>("setPositiveButton", "OK", listener);

    auto kept = builder.Get<std::shared_ptr<AndroidJavaProxy>>("listener");
    // The proxy comes back out of the Java field as the very same C++ object, so calls made on it
    // reach the listener the test holds.
    ASSERT_EQ(kept, listener);
    // The test plays Java's part here: it passes the dialog and a number, and Invoke records the
    // number.
    kept->Invoke("onClick", {builder.ToJavaValue(), -1});
    EXPECT_EQ(listener->pressed, std::vector<int>{-1});
    EXPECT_EQ(kept->javaInterface(), "android.content.DialogInterface$OnClickListener");
    EXPECT_THROW(kept->Invoke("onDismiss", {}), AndroidJavaException);
}

TEST_F(JavaBridgeTest, ReleasedReferencesAreCountedOnceAndRefuseUse) {
    AndroidJavaClass version("android.os.Build$VERSION");
    AndroidJavaObject context("android.content.Context");
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 2);

    version.Dispose();
    // A second Dispose must do nothing. If it released again, the count would be 0 here instead of
    // 1.
    version.Dispose();
    EXPECT_TRUE(version.IsReleased());
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 1);
    EXPECT_THROW(version.GetStatic<int>("SDK_INT"), ObjectDisposedException);

    AndroidJavaObject moved = std::move(context);
    EXPECT_TRUE(context.IsNull());  // NOLINT(bugprone-use-after-move): a moved-from reference is null
    // A move hands the reference over without making or releasing one, so the count stays at 1.
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 1);
    // Assigning over a wrapper releases what it held, and the null object taking its place is not
    // counted, so 1 becomes 0.
    moved = AndroidJavaObject();
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 0);

    // A reference made before a reset does not disturb the count after it.
    auto stale = std::make_unique<AndroidJavaObject>("android.content.Context");
    Application::Reset();
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 0);
    // The reset has already set the count to 0, so an ordinary decrement here would take it to -1.
    stale.reset();
    EXPECT_EQ(JavaBridge::LiveReferenceCount(), 0);
}

}  // namespace
}  // namespace engine

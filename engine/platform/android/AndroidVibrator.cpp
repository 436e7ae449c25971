// The vibrator of the Android build: the platform's vibrator system service, reached through
// JNI from the activity SDL runs in.
//
// Built only for Android: the desktop build compiles engine/platform/*.cpp and leaves this
// folder out, so nothing here is compiled or linked on the desktop. An Android build adds
// this file and hands an AndroidVibrator to Services::vibrator in place of ControllerRumble.
//
// The platform objects -- the activity, the vibrator service it gives for the service name
// "vibrator", and the activity's application context -- are obtained on the first vibration
// and kept, as global references, for the life of the program.

#include <SDL.h>
#include <jni.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/Vibrator.h"

namespace eng {

class AndroidVibrator final : public Vibrator {
  public:
    void Vibrate(std::int64_t milliseconds) override {
        JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        if (!env || !Obtain(env)) return;
        jclass type = env->GetObjectClass(vibrator_);
        jmethodID vibrate = env->GetMethodID(type, "vibrate", "(J)V");
        if (vibrate) env->CallVoidMethod(vibrator_, vibrate, static_cast<jlong>(milliseconds));
        env->DeleteLocalRef(type);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            Log::Warning("vibrate: the vibrator service refused the vibration");
        }
    }

  private:
    // Gets the platform objects on first use; false when the platform has no vibrator.
    bool Obtain(JNIEnv* env) {
        if (vibrator_) return true;
        if (tried_) return false;
        tried_ = true;
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!activity) return false;
        jclass type = env->GetObjectClass(activity);
        jmethodID getService =
            env->GetMethodID(type, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
        jmethodID getContext =
            env->GetMethodID(type, "getApplicationContext", "()Landroid/content/Context;");
        jstring name = env->NewStringUTF("vibrator");
        jobject service = getService ? env->CallObjectMethod(activity, getService, name) : nullptr;
        jobject context = getContext ? env->CallObjectMethod(activity, getContext) : nullptr;
        if (env->ExceptionCheck()) env->ExceptionClear();
        activity_ = env->NewGlobalRef(activity);
        if (service) vibrator_ = env->NewGlobalRef(service);
        if (context) context_ = env->NewGlobalRef(context);
        env->DeleteLocalRef(name);
        if (service) env->DeleteLocalRef(service);
        if (context) env->DeleteLocalRef(context);
        env->DeleteLocalRef(type);
        env->DeleteLocalRef(activity);
        if (!vibrator_) Log::Warning("vibrate: the platform has no vibrator service");
        return vibrator_ != nullptr;
    }

    // Never released: the platform objects live as long as the program.
    jobject activity_ = nullptr;
    jobject vibrator_ = nullptr;
    jobject context_ = nullptr;
    bool tried_ = false;
};

}  // namespace eng

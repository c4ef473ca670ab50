package com;

/** A small Java side for JavaBridgeTest. */
public class InvokeHelper {
    static {
        System.load(System.getProperty("game"));
    }

    /** What the latest call from the client gave. */
    public static String heard = "";

    static native String AccountAccessKey();
    static native void BindAccount(String url);
    static native void AccountOpError(String text);
    static native void LoginGame(String userId, String accessKey, String bound);

    static String MobileInfo() { return "Castle \uD83C\uDFF0"; }
    static String getMobileVersion() { throw new IllegalStateException(); }
    static int MobileKernelVersion() { return 19; }
    static boolean IsRegisterGCM() { return true; }
    static String getGmail() { return null; }
    static String getKey() { return heard; }

    /** Lets the test call the native methods from Java. */
    static void buyItem(String method, String text) {
        switch (method) {
            case "AccountAccessKey" -> heard = AccountAccessKey().codePoints().count() + " characters";
            case "BindAccount" -> BindAccount(text);
            case "AccountOpError" -> AccountOpError(null);
            case "LoginGame" -> LoginGame("-12", "key", text);
            case "facebookLogin" -> jniCallback.facebookLogin("token", text);
            default -> heard = "no " + method;
        }
    }
}

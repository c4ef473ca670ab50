package com;

class jniCallback {
    static native void facebookLogin(String token, String userJson);
}

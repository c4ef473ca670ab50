package com.quv.android.brindlecourts;

class col {
    static byte[] getDeviceInfo() { return "model GT-S5830".getBytes(); }
}

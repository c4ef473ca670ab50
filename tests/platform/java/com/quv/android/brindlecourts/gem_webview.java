package com.quv.android.brindlecourts;

class gem_webview {
    static void setWebView(int left, int top, int width, int height) {
        com.InvokeHelper.heard = left + " " + top + " " + width + " " + height;
    }
}

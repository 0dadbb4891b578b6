package com.pelomar.vemor;

import com.pelomar.desktop.Log;
import java.util.LinkedHashMap;
import java.util.Map;

/** Logs what a phone would send to the analytics service; the application key stays out of the log. */
public final class AnalyticsToolHelp {
    private static final Map<String, String> PARAMETERS = new LinkedHashMap<>();

    private AnalyticsToolHelp() {}

    public static void initAnalytics(String key) { Log.line("analytics started"); }
    public static void initAnalyticsUserID(String user) { Log.line("analytics user " + user); }
    public static void analyticsLogEvent(String name) { Log.line("analytics event " + name); }
    public static void clearParamsMap() { PARAMETERS.clear(); }
    public static void addParamsMapOnePair(String key, String value) { PARAMETERS.put(key, value); }
    public static void analyticsLogMapParamsEvent(String name, boolean timed) { analyticsLogEvent(name + PARAMETERS); }
    public static void analyticsLogEndTimeEvent(String name) { analyticsLogEvent(name + " ended"); }
}

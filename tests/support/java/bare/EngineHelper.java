package com.pelomar.engine;

/** All there is of a host that provides nothing: this class lacks its methods, and the other classes are missing. */
public final class EngineHelper {}

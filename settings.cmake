# What differs from one studio's build to another's. The values here are fake: replace this file, or name
# another with -DKELVARIS_SETTINGS=FILE. Each line becomes a constant of "BuildSettings.h".

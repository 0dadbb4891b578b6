-- The player's two sound switches. The sound manager stores them, and leaves it to the scripts to restore them.
local Sound = {}

function Sound.isMusicOn()
    return UserSettings:getIntegerForKey("SetttingsMusic", 1) == 1
end

function Sound.areEffectsOn()
    return UserSettings:getIntegerForKey("SetttingsEffect", 1) == 1
end

function Sound.start()
    local sound = SoundManager:getInstance()
    sound:playGeneralMusic()
    sound:setMusicOn(Sound.isMusicOn())
    sound:setEffectOn(Sound.areEffectsOn())
end

return Sound

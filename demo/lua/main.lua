-- The scripts' entry: the library requires it at the first login.

registerScriptPage("MainScenePage")

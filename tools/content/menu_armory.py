"""The menu scene's armory: the rifle backdrop and models, the gun selection and the upgrade screen."""


def world():
    from scene import obj
    return [obj("Main Camera", [{"type": "Camera", "clear_flags": "solid", "background": "#101820"}], tag="MainCamera")]


def script_components():
    return []


def panels():
    return []

#!/usr/bin/env python3
"""Writes the play scene's menu templates under content/Prefabs/UI: the
heads-up display, the main menu and the success and fail screens, laid out on
the 1080 x 1920 reference canvas (positions from its centre). The play scene
places each under its canvas as an instance. Run it from anywhere after
editing a menu; it rewrites the files it owns and nothing else:

    tools/gen_ui_content.py

Every widget is a small function below that returns its object tree; a
reference is the path from the template's root, and each click binding names
the handler of the component that owns the face.
"""

import json
import os

# The content folder; TB_CONTENT_OUT names another one (the check that the
# generated files are current writes there).
CONTENT = os.environ.get("TB_CONTENT_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ROOT = os.path.normpath(os.path.join(CONTENT, "Prefabs", "UI"))

WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.1, 0.14, 0.85]
GREEN = [0.3, 0.72, 0.3, 1]
BLUE = [0.22, 0.45, 0.88, 1]
GRAY = [0.55, 0.57, 0.6, 1]
GOLD = [0.93, 0.74, 0.25, 1]
RED = [0.88, 0.2, 0.18, 1]


def ref(path):
    return {"ref": path}


def rect(pos=(0, 0), size=(100, 100), **extra):
    r = {"type": "RectTransform", "position": [pos[0], pos[1], 0], "sizeDelta": list(size)}
    r.update(extra)
    return r


def node(name, components, children=(), active=True):
    o = {"name": name, "layer": 5, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(name, pos, size, value, font=48, color=WHITE, active=True):
    return node(name, [rect(pos, size), {"type": "Text", "text": value, "fontSize": font, "alignment": 4,
                                         "color": color, "raycastTarget": False}], active=active)


def image(name, pos, size, color=WHITE, sprite=None, raycast=False, active=True, children=()):
    img = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        img["sprite"] = {"asset": "Sprites/" + sprite}
    return node(name, [rect(pos, size), img], children, active)


def clickable(name, pos, size, color, target, method, children=(), active=True, sprite=None, interactable=True):
    """An image that takes the pointer and a button bound to `method` on `target`. A face that does
    nothing (disabled, not enough, maximum) takes no clicks."""
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = {"asset": "Sprites/" + sprite}
    button = {"type": "Button", "onClick": [{"target": ref(target), "method": method}]}
    if not interactable:
        button["interactable"] = False
    return node(name, [rect(pos, size), img, button], children, active)


def scale_fx(duration=0.1):
    return {"type": "QZFXScaleUpDown", "_duration": duration}


def simple_button(path, name, pos, size, title, color=GREEN):
    """A two-faced button: its faces call the simple button on the object itself."""
    me = path + "/" + name
    return node(name, [rect(pos, size),
                       {"type": "QZPfUISimpleButton", "_pivot": ref(me + "/Pivot"),
                        "_btnNormal": ref(me + "/Pivot/Normal"), "_btnDisabled": ref(me + "/Pivot/Disabled"),
                        "_textMainTitle": ref(me + "/Pivot/Title")},
                       scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [
                    clickable("Normal", (0, 0), size, color, me, "_OnButtonNormal"),
                    clickable("Disabled", (0, 0), size, GRAY, me, "_OnButtonDisabled", active=False, interactable=False),
                    text("Title", (0, 0), size, title, 56)])])


def counter(path, name, pos, sprite, with_add=True):
    me = path + "/" + name
    comp = {"type": "QZPfUIMoney", "_textMoney": ref(me + "/Text"), "_imgMoneyIcon": ref(me + "/Icon")}
    children = [image("Icon", (-110, 0), (80, 80), sprite=sprite), text("Text", (30, 0), (200, 80), "0", 52)]
    if with_add:
        comp["_buttonAdd"] = ref(me + "/Add")
        children.append(clickable("Add", (160, 0), (70, 70), GREEN, me, "_OnButtonAdd", [text("Plus", (0, 0), (70, 70), "+", 56)]))
    return node(name, [rect(pos, (360, 100)), comp], [image("Back", (20, 0), (360, 90), DARK)] + children)


def progress_level(path, name, pos, slots=3, width=700, tappable=True):
    """The level bar: a slider and its slots, the last at the bar's right end. On a screen where nobody
    hears a slot's click, the slots take none."""
    me = path + "/" + name
    half = width // 2
    slot_nodes = []
    for i in range(slots):
        s = "%s/Row/Slot%d" % (me, i)
        button = {"type": "Button", "onClick": [{"target": ref(s), "method": "_OnButtonClicked"}]}
        if not tappable:
            button["interactable"] = False
        slot_nodes.append(node("Slot%d" % i, [
            rect((0, 0), (90, 90), anchorMin=[0, 0.5], anchorMax=[0, 0.5]),
            {"type": "Image", "color": WHITE}, button,
            {"type": "QZProgressLevelItem", "_imageIcon": ref(s + "/Icon")}],
            [image("Icon", (0, 0), (72, 72))]))
    return node(name, [rect(pos, (width, 120)),
                       {"type": "QZProgressLevel", "_layoutArrange": ref(me + "/Row"), "_slider": ref(me + "/Slider"),
                        "_gemIcon": ref(me + "/GemIcon")}], [
        node("Slider", [rect((0, 0), (width, 36)), {"type": "Slider", "fillRect": ref(me + "/Slider/Fill")}],
             [image("Back", (0, 0), (width, 36), DARK),
              node("Fill", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[0, 1]),
                            {"type": "Image", "color": GREEN, "raycastTarget": False}])]),
        # The arrangement places slots from its pivot, so the row's pivot is its left edge, on the bar's.
        node("Row", [rect((-half, 0), (width, 120), pivot=[0, 0.5]), {"type": "QZUILayoutArrange"}], slot_nodes),
        image("GemIcon", (half - 100, 60), (60, 60), sprite="EffectGem")])


def action_text_title(path, name, pos, size, title, root=None):
    """The title banner: a red and a green frame (green hidden) and its text; `root` replaces the
    banner's own rectangle (a pooled banner brings its canvas)."""
    me = path + "/" + name if path else name
    f = me + "/Frame"
    return node(name, (root or [rect(pos, size)]) +
                [{"type": "QZPfUIActionTextTitle", "_titleFrame": ref(f), "_textTitle": ref(me + "/Title"),
                  "_imgeFrameRed": ref(f + "/Red"), "_imgeFrameGreen": ref(f + "/Green")}], [
        node("Frame", [rect(pos if root else (0, 0), size)], [
            image("Red", (0, 0), size, RED),
            image("Green", (0, 0), size, GREEN, active=False)]),
        text("Title", pos if root else (0, 0), (size[0] - 40, size[1] - 20), title, 96)])


def upgrade_button(path, name, pos, caption, with_level=True):
    """A four-faced purchase button; `with_level` adds the level and multiplier texts."""
    me = path + "/" + name
    size = (400, 220)
    faces = [
        clickable("Money", (0, -40), (360, 100), GREEN, me, "_OnButtonObtainByMoney", [text("Cost", (0, 0), (360, 100), "0", 56)]),
        clickable("AD", (0, -40), (360, 100), BLUE, me, "_OnButtonObtainByAD",
                  [image("IconAD", (-120, 0), (70, 70), sprite="IconAD"), text("Cost", (40, 0), (260, 100), "0", 56)], active=False),
        clickable("NotEnough", (0, -40), (360, 100), GRAY, me, "_OnButtonNotEnough",
                  [text("Caption", (0, 0), (360, 100), "NOT AVAILABLE", 44)], active=False, interactable=False),
        clickable("Max", (0, -40), (360, 100), GOLD, me, "_OnButtonMax", [text("Caption", (0, 0), (360, 100), "MAX", 56)],
                  active=False, interactable=False),
    ]
    comp = {"type": "QZPfUIUpgradeButton", "_pivot": ref(me + "/Pivot"), "_textUpgradeTitle": ref(me + "/Pivot/Caption")}
    texts = [text("Caption", (0, 80), (380, 50), caption, 40)]
    if with_level:
        comp.update({"_textLevelTitle": ref(me + "/Pivot/Level"), "_textLevelDescription": ref(me + "/Pivot/Description")})
        texts += [text("Level", (-90, 30), (200, 50), "LEVEL 1", 36), text("Description", (100, 30), (180, 50), "X 1.0", 36)]
    comp.update({"_textUpgradeMoney": [ref(me + "/Pivot/Money/Cost"), ref(me + "/Pivot/AD/Cost")],
                 "_btnObtainByMoney": ref(me + "/Pivot/Money"), "_btnObtainByAD": ref(me + "/Pivot/AD"),
                 "_btnNotEnough": ref(me + "/Pivot/NotEnough"), "_btnMax": ref(me + "/Pivot/Max"),
                 "_iconAD": ref(me + "/Pivot/AD/IconAD"), "_adButtonEnableCooltime": 1.5})
    return node(name, [rect(pos, size), comp, scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [image("Back", (0, 0), size, DARK)] + texts + faces)])


def booster_button(path, name, pos, title):
    me = path + "/" + name
    size = (200, 150)
    return node(name, [rect(pos, size),
                       {"type": "QZUIBoosterButton", "_pivot": ref(me + "/Pivot"), "_btnNormal": ref(me + "/Pivot/Normal"),
                        "_btnDisabled": ref(me + "/Pivot/Disabled"), "_textMainTitle": ref(me + "/Pivot/Title"),
                        "_textBadge": ref(me + "/Pivot/Badge/Text"),
                        "_imageButtonBorderEffect": ref(me + "/Pivot/Border"), "_buttonAdd": ref(me + "/Pivot/Add")},
                       scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [
                    image("Border", (0, 0), (220, 170), GOLD),
                    clickable("Normal", (0, 0), size, BLUE, me, "_OnButtonNormal"),
                    clickable("Disabled", (0, 0), size, GRAY, me, "_OnButtonDisabled", active=False, interactable=False),
                    text("Title", (0, -40), (200, 50), title, 34),
                    image("Badge", (80, 60), (56, 56), RED, children=[text("Text", (0, 0), (56, 56), "0", 34)]),
                    clickable("Add", (-80, 60), (56, 56), GREEN, me, "_OnButtonAdd", [text("Plus", (0, 0), (56, 56), "+", 44)])])])


def badge_button(path, name, pos, title):
    me = path + "/" + name
    size = (170, 170)
    inner = me + "/Pivot/Button"
    return node(name, [rect(pos, size),
                       {"type": "QZUIFxButtonWithBadge", "_pivot": ref(me + "/Pivot"), "_button": ref(inner),
                        "_badge": ref(me + "/Pivot/Badge"), "_textBadgeCount": ref(me + "/Pivot/Badge/Text")},
                       scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [
                    node("Button", [rect((0, 0), size),
                                    {"type": "QZPfUISimpleButton", "_pivot": ref(inner), "_btnNormal": ref(inner + "/Normal"),
                                     "_btnDisabled": ref(inner + "/Disabled"), "_textMainTitle": ref(inner + "/Title")}],
                         [clickable("Normal", (0, 0), size, BLUE, inner, "_OnButtonNormal"),
                          clickable("Disabled", (0, 0), size, GRAY, inner, "_OnButtonDisabled", active=False, interactable=False),
                          text("Title", (0, 0), size, title, 36)]),
                    image("Badge", (65, 65), (50, 50), RED, active=False, children=[text("Text", (0, 0), (50, 50), "!", 34)])])])


def tap_hint(path, name, pos):
    """A tapping hand: two sprites in turn."""
    me = path + "/" + name
    hand = me + "/Pivot/Hand"
    return node(name, [rect(pos, (200, 200)),
                       {"type": "QZPfUITutorialTap", "_pivotMove": ref(me + "/Pivot"), "_spriteAnimation": ref(hand)}],
                [node("Pivot", [rect((0, 0), (0, 0))], [
                    node("Hand", [rect((60, -60), (160, 160)),
                                  {"type": "Image", "sprite": {"asset": "Sprites/EffectHandUp"}, "raycastTarget": False},
                                  {"type": "QZUISpriteAnimation", "_imageSprite": ref(hand),
                                   "_sprites": [{"asset": "Sprites/EffectHandUp"}, {"asset": "Sprites/EffectHandDown"}],
                                   "_duration": 0.2, "_pauseTimeIteration": 0.3, "_useUnscaleTime": True}])])])


def offer_button(path, name, title):
    """A slide-in offer: it waits off the right edge and slides in over its spot; its bar fills as the offer runs out."""
    me = path + "/" + name
    move = me + "/Move"
    size = (260, 150)
    return node(name, [rect((0, 0), size),
                       {"type": "QZPfUISimpleButton", "_pivot": ref(move), "_btnNormal": ref(move + "/Normal"),
                        "_btnDisabled": ref(move + "/Disabled"), "_textMainTitle": ref(move + "/Title"),
                        "_textDescription2": ref(move + "/Value")},
                       {"type": "QZAutoHideButton", "_moveObject": ref(move), "_moveOffset": [400, 0, 0],
                        "_durationMove": 0.5, "_progressFill": ref(move + "/Bar")}],
                [node("Move", [rect((0, 0), size)], [
                    clickable("Normal", (0, 0), size, BLUE, me, "_OnButtonNormal"),
                    clickable("Disabled", (0, 0), size, GRAY, me, "_OnButtonDisabled", active=False, interactable=False),
                    node("IconAD", [rect((-90, 20), (60, 60)), {"type": "Image", "raycastTarget": False,
                                                                 "sprite": {"asset": "Sprites/IconAD"}},
                                    {"type": "QZADIconSelector"}]),
                    text("Title", (30, 30), (190, 60), title, 34),
                    text("Value", (0, -25), (240, 50), "", 38),
                    node("Bar", [rect((0, -65), (240, 14)), {"type": "Image", "color": GOLD, "raycastTarget": False}])])])


def offer_strip(path, name, pos, offers):
    """The strip of reward-ad offers: one spot on the screen, its offers shown there in turn while playing."""
    me = path + "/" + name
    items = [{"RewardMainType": main, "RewardSubType": -1, "ButtonItem": ref(me + "/" + button)}
             for button, main, _ in offers]
    return node(name, [rect(pos, (260, 150)), {"type": "QZPfUIRewardTrigger", "_rewardADItems": items}],
                [offer_button(me, button, title) for button, _, title in offers])


def menu_root(name, components, children, backdrop=None):
    root = [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1])] + components
    kids = ([image("Backdrop", (0, 0), (1080, 1920), backdrop)] if backdrop else []) + children
    return node(name, root, kids)


def menu_playing():
    r = "QZPfUIMenuPlaying"
    return menu_root(r, [{
        "type": "QZPfUIMenuPlaying", "_settingButton": ref(r + "/Setting"), "_progressLevel": ref(r + "/ProgressLevel"),
        "_btnShowroom": ref(r + "/Showroom"), "_btnIncomeLevel": ref(r + "/IncomeLevel"),
        "_btnAddBlock": ref(r + "/AddBlock"), "_btnBoosterAutoTap": ref(r + "/BoosterAutoTap"),
        "_btnBoosterSpeedUp": ref(r + "/BoosterSpeedUp"), "_btnPurchaseShop": ref(r + "/Shop"),
        "_money": ref(r + "/Money"), "_gem": ref(r + "/Gem"), "_ticket": ref(r + "/Ticket"),
        "_moneyRate": ref(r + "/MoneyRate"), "_tutorialMoreBlock": ref(r + "/TutorialMoreBlock")}], [
        counter(r, "Money", (-340, 870), "EffectCoin"),
        counter(r, "Gem", (0, 870), "EffectGem"),
        counter(r, "Ticket", (340, 870), "IconVideoTicket"),
        clickable("Setting", (460, 740), (110, 110), GRAY, r, "_OnButtonSetting", [text("Label", (0, 0), (110, 110), "SET", 34)]),
        clickable("Retry", (460, 610), (110, 110), GRAY, r, "_OnButtonRetry", [text("Label", (0, 0), (110, 110), "RETRY", 28)]),
        clickable("Skip", (-460, 740), (110, 110), GRAY, r, "_OnButtonSkip", [text("Label", (0, 0), (110, 110), "SKIP", 30)]),
        progress_level(r, "ProgressLevel", (0, 720)),
        node("MoneyRate", [rect((0, 590), (360, 70)), {"type": "QZPfUIMoneyRate", "_textMoney": ref(r + "/MoneyRate/Text"),
                                                       "_imgMoneyIcon": ref(r + "/MoneyRate/Icon")}],
             [image("Icon", (-140, 0), (56, 56), sprite="EffectCoin"), text("Text", (30, 0), (280, 70), "$0.0/sec", 40)]),
        badge_button(r, "Showroom", (-430, 430), "SHOW ROOM"),
        badge_button(r, "Shop", (430, 430), "SHOP"),
        booster_button(r, "BoosterAutoTap", (-430, 200), "AUTO TAP"),
        booster_button(r, "BoosterSpeedUp", (-430, 20), "SPEED UP"),
        upgrade_button(r, "IncomeLevel", (-230, -780), "INCOME"),
        upgrade_button(r, "AddBlock", (230, -780), "ADD BLOCK", with_level=False),
        tap_hint(r, "TutorialMoreBlock", (230, -620)),
        # Reward kinds by their numbers: coin pack 10401, auto tap 10301, speed up 10302.
        offer_strip(r, "RewardOffers", (400, 110), [("CoinPack", 10401, "COINS"), ("AutoTap", 10301, "AUTO TAP"),
                                                     ("SpeedUp", 10302, "SPEED UP")]),
    ])


def menu_main():
    r = "QZPfUIMenuMain"
    return menu_root(r, [{"type": "QZPfUIMenuMain", "_money": ref(r + "/Money"), "_textLevel": ref(r + "/Level")}], [
        counter(r, "Money", (-350, 870), "EffectCoin", with_add=False),
        text("LevelCaption", (0, 420), (600, 90), "LEVEL", 64),
        text("Level", (0, 320), (600, 120), "1", 110),
        clickable("Play", (0, -600), (520, 170), GREEN, r, "_OnButtonPlay", [text("Label", (0, 0), (520, 170), "PLAY", 80)]),
        clickable("Setting", (460, 740), (110, 110), GRAY, r, "_OnButtonSetting", [text("Label", (0, 0), (110, 110), "SET", 34)]),
    ])


def menu_success():
    r = "QZPfUIMenuPlayResultSuccess"
    return menu_root(r, [{
        "type": "QZPfUIMenuPlayResultSuccess", "_title": ref(r + "/Title"), "_progressLevel": ref(r + "/ProgressLevel"),
        "_posProgressLevelScaledUp": ref(r + "/ProgressAnchor"), "_imageSubSet": ref(r + "/Picture"),
        "_imageBacklight": [ref(r + "/Glow1"), ref(r + "/Glow2")], "_money": ref(r + "/Money"), "_gem": ref(r + "/Gem"),
        "_ticket": ref(r + "/Ticket"), "_imageGemIcon": ref(r + "/GemIcon"),
        "_textCollectedMoney": ref(r + "/CollectedMoney"), "_btnContinueWithAD": ref(r + "/ContinueWithAD"),
        "_btnContinue": ref(r + "/Continue")}], [
        counter(r, "Money", (-340, 870), "EffectCoin"),
        counter(r, "Gem", (0, 870), "EffectGem"),
        counter(r, "Ticket", (340, 870), "IconVideoTicket"),
        action_text_title(r, "Title", (0, 600), (1000, 160), "COMPLETE!"),
        # Zoomed 1.5 times onto its anchor, the slot at its right end stays on the screen.
        progress_level(r, "ProgressLevel", (0, 720), slots=1, width=600, tappable=False),
        node("ProgressAnchor", [rect((0, 420), (10, 10))]),
        image("Glow1", (0, 0), (760, 760), [1, 0.95, 0.6, 0.5]),
        image("Glow2", (0, 0), (620, 620), [1, 1, 1, 0.4]),
        image("Picture", (0, 0), (520, 520)),
        image("GemIcon", (0, -330), (90, 90), sprite="EffectGem"),
        text("CollectedMoney", (0, -420), (600, 90), "0", 64),
        simple_button(r, "ContinueWithAD", (0, -600), (600, 160), "GET 3 GEMS", BLUE),
        simple_button(r, "Continue", (0, -780), (440, 120), "CONTINUE"),
    ], backdrop=DARK)


def menu_fail():
    r = "QZPfUIMenuPlayResultFail"
    return menu_root(r, [{
        "type": "QZPfUIMenuPlayResultFail", "_txtTitle": ref(r + "/Title"), "_txtLevel": ref(r + "/Level"),
        "_uiMoney": ref(r + "/Money"), "_txtCollectedCoins": ref(r + "/CollectedCoins"),
        "_timeScaleForFailUI": 1, "_collectCoinWhenFail": False}], [
        counter(r, "Money", (-350, 870), "EffectCoin", with_add=False),
        text("Title", (0, 500), (800, 160), "FAIL", 120, RED),
        text("Level", (0, 340), (600, 100), "Level 1", 72),
        text("CollectedCoins", (0, 200), (600, 90), "0", 64),
        clickable("Retry", (0, -500), (520, 160), GREEN, r, "_OnButtonRetry", [text("Label", (0, 0), (520, 160), "RETRY", 72)]),
        clickable("MainMenu", (0, -700), (440, 120), GRAY, r, "_OnButtonGotoMainMenu",
                  [text("Label", (0, 0), (440, 120), "MAIN MENU", 56)]),
    ], backdrop=DARK)


def progress_bar_ex(path, name, pos, size):
    """A bar filled by one image, with its text over it."""
    me = path + "/" + name
    return node(name, [rect(pos, size), {"type": "Image", "color": DARK, "raycastTarget": False},
                       {"type": "QZPfUIProgressBarEx", "_pivot": ref(me), "_imageFill": ref(me + "/Fill"),
                        "_textCustom": ref(me + "/Text"), "_showCustomText": True}], [
        node("Fill", [rect((0, 0), size), {"type": "Image", "color": GOLD, "raycastTarget": False, "imageType": 3,
                                           "fillMethod": 0, "fillAmount": 0}]),
        node("Text", [rect((0, 0), size), {"type": "RichText", "text": "", "fontSize": 40, "alignment": 4,
                                           "color": WHITE, "raycastTarget": False}])])


def menu_showroom():
    r = "QZPfUIMenuShowroom"
    return menu_root(r, [], [
        simple_button(r, "ButtonBack", (-430, 860), (160, 120), "BACK", GRAY),
        counter(r, "Money", (300, 860), "EffectCoin", with_add=False),
        progress_bar_ex(r, "GalleryIncome", (0, 700), (700, 60)),
        simple_button(r, "ButtonGalleryIncome", (0, 580), (360, 120), "0%"),
        text("TextBlockIndex", (0, -700), (400, 100), "", 48),
        simple_button(r, "ButtonNavPrev", (-420, -700), (160, 160), "<", BLUE),
        simple_button(r, "ButtonNavNext", (420, -700), (160, 160), ">", BLUE),
    ])


def write(name, tree):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump({"generated_by": "tools/gen_ui_content.py", **tree}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("QZPfUIMenuPlaying", menu_playing())
    write("QZPfUIMenuMain", menu_main())
    write("QZPfUIMenuPlayResultSuccess", menu_success())
    write("QZPfUIMenuPlayResultFail", menu_fail())
    write("QZPfUIMenuShowroom", menu_showroom())

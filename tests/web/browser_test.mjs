// The browser build in headless Chromium with touch: the page loads without a console error and
// draws the start screen; taps on the game's buttons lead from the menu into a mission; a drag on
// the look pad turns the view while a second finger presses fire; a value the game set survives a
// reload; a damaged saved file is set aside and the game starts from defaults.
// usage: node browser_test.mjs BASE_URL NODE_MODULES_DIR CHROMIUM [SCREENSHOT_DIR]
import { createRequire } from 'module';
import path from 'path';

const [base, modules, chromiumPath, shots] = process.argv.slice(2);
if (!base || !modules || !chromiumPath) {
  console.error('usage: node browser_test.mjs BASE_URL NODE_MODULES_DIR CHROMIUM [SCREENSHOT_DIR]');
  process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const { chromium } = require('playwright-core');

let failures = 0, passes = 0;
function check(ok, what) {
  if (ok) passes++; else failures++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}

const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'],
});

async function openPage(ctx, query, errors) {
  const page = await ctx.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  await page.goto(base + (query || ''));
  await page.waitForFunction(() => window.Module && Module.sniperFirstFrameMs, null, { timeout: 90000 });
  return page;
}
const probe = (page, q) => page.evaluate((q) => Module.probe(q), q);
async function waitFor(page, q, want, seconds) {
  const until = Date.now() + seconds * 1000;
  let got;
  while (Date.now() < until) {
    got = await probe(page, q);
    if (typeof want === 'function' ? want(got) : got === want) return got;
    await page.waitForTimeout(100);
  }
  return got;
}
async function centre(page, objectPath) {
  const r = (await probe(page, 'rect ' + objectPath)).split(' ').map(Number);
  if (r.length !== 4 || r.some(isNaN)) throw new Error('no box for ' + objectPath);
  return { x: r[0] + r[2] / 2, y: r[1] + r[3] / 2 };
}
async function tap(page, objectPath) {
  const c = await centre(page, objectPath);
  await page.touchscreen.tap(c.x, c.y);
  await page.waitForTimeout(150);
}
// Closes whatever advert the local advert service put over the game.
async function closeAdverts(page) {
  for (let i = 0; i < 4; i++) {
    const a = await probe(page, 'advert');
    if (a === 'none') return;
    const r = a.split(' ').slice(1).map(Number);
    await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
    await page.waitForTimeout(300);
  }
}
// How many distinct colours the screenshot has (in the page's own canvas decoder).
async function colours(page, file) {
  const png = await page.screenshot(file ? { path: file } : {});
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 16) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

try {
  // A first visit: empty IndexedDB, a phone-like landscape screen with touch.
  for (const [w, h] of [[1280, 720], [800, 600]]) {
    const ctx = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: true, isMobile: true });
    const errors = [];
    const page = await openPage(ctx, '', errors);
    await page.waitForTimeout(700);
    const n = await colours(page, shots && path.join(shots, `web-splash-${w}x${h}.png`));
    check(n > 8, `${w}x${h}: the splash is drawn (${n} colours)`);
    check((await waitFor(page, 'scene', 'Menu Scene', 20)) === 'Menu Scene', `${w}x${h}: the splash opens the menu`);
    await page.waitForTimeout(500);
    await colours(page, shots && path.join(shots, `web-menu-${w}x${h}.png`));
    check(errors.length === 0, `${w}x${h}: no console error` + (errors.length ? ': ' + errors.join(' | ') : ''));
    await ctx.close();
  }

  // Taps from the menu into the first mission; the first-run gift is a value set in the game.
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, isMobile: true });
  let errors = [];
  let page = await openPage(ctx, '', errors);
  await waitFor(page, 'scene', 'Menu Scene', 20);
  await page.waitForTimeout(500);
  await closeAdverts(page);
  check((await waitFor(page, 'active Canvas/RewardPanel', 'true', 5)) === 'true', 'the first-run gift is offered');
  await tap(page, 'Canvas/RewardPanel/Card/CollectButton');
  const coins = await waitFor(page, 'pref coins', 'int 2000', 10);
  check(coins === 'int 2000', `tapping collect pays the gift (coins: ${coins})`);
  await closeAdverts(page);
  await waitFor(page, 'active Canvas/RewardPanel', 'false', 8);
  await tap(page, 'Canvas/MainPanel/PlayButton');
  check((await waitFor(page, 'active Canvas/GunSelectionPanel', 'true', 5)) === 'true', 'a tap on play opens the gun selection');
  await tap(page, 'Canvas/GunSelectionPanel/EquipButton');
  check((await waitFor(page, 'active Canvas/LevelPanel', 'true', 5)) === 'true', 'equipping opens the mission list');
  await tap(page, 'Canvas/LevelPanel/PlayButton');
  await page.waitForTimeout(500);
  await closeAdverts(page);
  check((await waitFor(page, 'scene', 'MyLevels', 20)) === 'MyLevels', 'the mission list\'s play button starts the mission');
  check(errors.length === 0, 'no console error on the way' + (errors.length ? ': ' + errors.join(' | ') : ''));

  // Reload: the gift is still there; IndexedDB held it.
  await waitFor(page, 'saved', 'true', 10);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.sniperFirstFrameMs, null, { timeout: 90000 });
  check((await probe(page, 'pref coins')) === 'int 2000', 'the coins survive a reload');
  check((await probe(page, 'pref level_num')) === 'int 0', 'the chosen mission survives a reload');

  // A damaged saved file: set aside, the game starts from defaults, no console error.
  await page.evaluate(() => {
    const names = FS.readdir('/data').filter((n) => n.startsWith('prefs.db'));
    for (const n of names) FS.unlink('/data/' + n);
    FS.writeFile('/data/prefs.db', 'this is not a store, only damage '.repeat(64));
  });
  await page.evaluate(() => new Promise((done) => FS.syncfs(false, done)));
  errors = [];
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.sniperFirstFrameMs, null, { timeout: 90000 });
  const files = await page.evaluate(() => FS.readdir('/data'));
  check(files.some((n) => n.startsWith('prefs.db.damaged-')), 'the damaged file is set aside (' + files.join(', ') + ')');
  check((await probe(page, 'pref coins')) === 'none', 'the game starts from defaults after damage');
  check(errors.length === 0, 'no console error after damage' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await ctx.close();

  // In a mission: a drag on the look pad turns the view while a second finger presses fire.
  const mctx = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, isMobile: true });
  errors = [];
  page = await openPage(mctx, '?mission=3', errors);
  await page.waitForTimeout(2500);
  await tap(page, 'Briefing Canvas/BriefingPanel/Card/CloseButton');
  await page.waitForTimeout(1500);
  const cdp = await mctx.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  // Opening the scope first: the fire button shows only when zoomed.
  const zoom = await centre(page, 'Touch Canvas/ZoomSlider');
  const zr = (await probe(page, 'rect Touch Canvas/ZoomSlider')).split(' ').map(Number);
  await touch('touchStart', [{ x: zoom.x, y: zr[1] + zr[3] - 5, id: 7 }]);
  for (let i = 1; i <= 8; i++) {
    await touch('touchMove', [{ x: zoom.x, y: zr[1] + zr[3] - 5 - (zr[3] - 10) * i / 8, id: 7 }]);
    await page.waitForTimeout(30);
  }
  await touch('touchEnd', []);
  await waitFor(page, 'active Touch Canvas/FireButton', 'true', 5);
  const before = await probe(page, 'rotation Player/FPSView');
  const warnedBefore = await probe(page, 'active HUD Canvas/WarningImage');
  const fire = await centre(page, 'Touch Canvas/FireButton');
  const look = { x: 300, y: 360 };
  await touch('touchStart', [{ x: look.x, y: look.y, id: 1 }]);
  let most = 0;
  for (let i = 1; i <= 10; i++) {
    const pts = [{ x: look.x + i * 12, y: look.y + i * 2, id: 1 }];
    if (i >= 4) pts.push({ x: fire.x, y: fire.y, id: 2 });
    await touch(i === 4 ? 'touchStart' : 'touchMove', pts);
    most = Math.max(most, Number(await probe(page, 'touches')));
    await page.waitForTimeout(40);
  }
  await touch('touchEnd', [{ x: look.x + 120, y: look.y + 20, id: 1 }]);
  await touch('touchEnd', []);
  await page.waitForTimeout(800);
  const after = await probe(page, 'rotation Player/FPSView');
  // A shot into the street gives the sniper away: the warning comes up a moment later.
  const warned = await waitFor(page, 'active HUD Canvas/WarningImage', 'true', 4);
  check(most === 2, `both fingers reach the game at once (${most} touches)`);
  check(before !== after, `the drag on the look pad turns the view (${before} -> ${after})`);
  check(warnedBefore === 'false' && warned === 'true', `the second finger fires (the give-away warning: ${warnedBefore} -> ${warned})`);
  if (shots) await page.screenshot({ path: path.join(shots, 'web-mission-1280x720.png') });
  check(errors.length === 0, 'no console error in the mission' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await mctx.close();
} catch (e) {
  check(false, 'the test ran to its end: ' + (e && e.stack || e));
} finally {
  await browser.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);

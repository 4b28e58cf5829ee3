// The page's frame time in a mission: opens BASE_URL?mission=48&bench=1 in headless Chromium
// (SwiftShader, 1280x720), taps the briefing's close button, lets the mission settle, starts the
// frame times afresh and after SECONDS prints "frames N median X canvas WxH interval I": X is the
// median time of a frame's work in ms (each frame waiting for its drawing), I the wall time between
// the page's frames (what Chromium's compositing and SwiftShader leave of the frame rate).
// usage: node web_frame.mjs BASE_URL NODE_MODULES_DIR CHROMIUM SECONDS [SCREENSHOT.png]
import { createRequire } from 'module';
import path from 'path';

const [base, modules, chromiumPath, secondsArg, shot] = process.argv.slice(2);
const seconds = Number(secondsArg);
if (!base || !modules || !chromiumPath || !(seconds > 0)) {
  console.error('usage: node web_frame.mjs BASE_URL NODE_MODULES_DIR CHROMIUM SECONDS [SCREENSHOT.png]');
  process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const { chromium } = require('playwright-core');

const fail = (why) => { console.error('web_frame: ' + why); process.exitCode = 1; };
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
try {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(base + '?mission=48&bench=1');
  await page.waitForFunction(() => window.Module && Module.sniperFirstFrameMs, null, { timeout: 120000 });
  const probe = (q) => page.evaluate((q) => Module.probe(q), q);
  await page.waitForTimeout(2500);
  const close = 'Briefing Canvas/BriefingPanel/Card/CloseButton';
  const r = (await probe('rect ' + close)).split(' ').map(Number);
  if (r.length !== 4 || r.some(isNaN)) throw new Error(`the briefing has no close button to tap ("${close}")`);
  await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
  await page.waitForTimeout(1000);
  if ((await probe('active Briefing Canvas/BriefingPanel')) !== 'false') throw new Error('the briefing is still open after the tap');
  await probe('frame-reset');
  const first = Number(await probe('frames'));
  const t0 = await page.evaluate(() => performance.now());
  await page.waitForTimeout(seconds * 1000);
  const ms = Number(await probe('frame-ms'));
  const frames = Number(await probe('frames')) - first;
  const wall = (await page.evaluate(() => performance.now())) - t0;
  if (errors.length) throw new Error('the page failed: ' + errors.join(' | '));
  if (!(frames > 0) || !(ms > 0)) throw new Error(`no frames were timed (${frames} frames, ${ms} ms)`);
  const size = await page.evaluate(() => { const c = document.querySelector('#canvas'); return c.width + 'x' + c.height; });
  if (shot) await page.screenshot({ path: shot });
  console.log(`frames ${frames} median ${ms} canvas ${size} interval ${(wall / frames).toFixed(2)}`);
  await ctx.close();
} catch (e) {
  fail(e && e.message || String(e));
} finally {
  await browser.close();
}

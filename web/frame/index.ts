export { App } from './App';
export { AppRoutes, publicRoutes, gatedRoutes, layoutRoutes } from './routes';
export { SignInGate } from './SignInGate';
export type { GateState } from './SignInGate';
export { AppLayout } from './AppLayout';
export { hasCap } from './hasCap';
export { sidebarEntries } from './navEntries';

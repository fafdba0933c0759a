// Being built.
export default function ForgotPasswordScreen() {
  return null;
}
